// The small run scene with the hero walking on the road, and the road things a test places on it:
// chest carriers, the shop and ground strips.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/ScarecrowMove.h"
#include "game/run/ground_control.h"
#include "game/run/shopcontrol.h"
#include "tests/game/run_world.h"

namespace leafroad_test {

inline constexpr engine::Vec3 kHeroAt{-1.5f, -2.0f, 0};
inline constexpr float kHeroRadius = 0.35f;

class RoadWorld {
public:
    RoadWorld() {
        rw.load();
        engine::GameObject& hero = *rw.world.find("3");
        hero.tag = "player";
        hero.setPosition(kHeroAt);
        hero.add<engine::Collider>().radius = kHeroRadius;
        rw.stats().move = true;
        rw.world.tick();  // the scene's first frame
    }

    // `radius` 0 places no trigger.
    engine::GameObject& carrier(engine::Vec3 at, float chaseSpeed, float radius = 0) {
        engine::GameObject& obj = rw.world.create("Scarecrow(Clone)");
        obj.setPosition(at);
        obj.add<leaf::ScarecrowMove>().chaseSpeed = chaseSpeed;
        if (radius > 0) obj.add<engine::Collider>().radius = radius;
        return obj;
    }

    leaf::shopcontrol& shop(engine::Vec3 at, float speed, float radius = 0) {
        engine::GameObject& obj = rw.world.create("shop(Clone)");
        obj.setPosition(at);
        auto& shop = obj.add<leaf::shopcontrol>();
        shop.Speed = speed;
        if (radius > 0) obj.add<engine::Collider>().radius = radius;
        return shop;
    }

    leaf::ground_control& strip(std::vector<std::string> maps, std::string designerPicture) {
        engine::GameObject& obj = rw.world.create("ground");
        obj.add<engine::SpriteRenderer>().sprite = std::move(designerPicture);
        auto& g = obj.add<leaf::ground_control>();
        g.maps = std::move(maps);
        return g;
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) rw.world.tick();
    }

    RunWorld rw;
};

}  // namespace leafroad_test
