// A small run world for the combat tests: the run controller on "Main Camera", the hero on
// "3"/"UnitRoot" with an attack point, an animator and a health bar, and enemies or a boss on
// request. Nothing else of the run scene is built.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/combat/playerFSM.h"
#include "game/data/save.h"
#include "game/run/gamecontrol.h"

namespace leafroad_test {

// Enemies sit on this layer; the hero searches it when a test sets its target layer.
inline constexpr int kEnemyLayer = 8;
inline constexpr engine::LayerMask kEnemyMask = 1u << kEnemyLayer;
inline constexpr int64_t kHeroHealth = 1000;

class CombatWorld {
public:
    CombatWorld() {
        world.setStore(store);
        world.log().setCapture(true);
        for (const char* clip : {"run", "idle", "attack", "attackbow", "attackfashi", "dead"})
            clips.states[clip] = engine::AnimationClip{clip, 1.0f, true, {}, {}};
        clips.name = "hero";
        clips.defaultState = "run";

        engine::GameObject& cam = world.create("Main Camera");
        run = &cam.add<leaf::gamecontrol>();
        // The level loop stays still: no level starts while a test looks at the hero.
        run->pausegame = true;

        engine::GameObject& root = world.create("3");
        unit = &world.create("UnitRoot", &root);
        animator = &unit->add<engine::Animator>();
        animator->controller = &clips;
        world.create("attackarea", unit);
        engine::GameObject& bar = world.create("blood");
        bar.add<engine::UiRect>().scaleX = 2.0f;
        hero = &unit->add<leaf::playerFSM>();
        hero->blood = bar.handle();
        // A new run's hero takes its health from its maximum; with none it would start dead.
        hero->parameter.maxhealth = kHeroHealth;

        floatpoint = std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{"floatpoint", [](engine::GameObject& o) {
                                       engine::GameObject& t = o.world().create("text", &o);
                                       t.add<engine::WorldText>().text = "template";
                                   }});
        hero->floatpoint = floatpoint;
    }

    // The carry-over object the hub leaves behind; call before the first tick.
    leaf::save& carry() {
        engine::GameObject& o = world.create("save");
        return o.add<leaf::save>();
    }

    // Runs the first frame: the hero composes its stats and enters Run.
    void begin() { world.tick(); }

    void tick(int frames = 1, float seconds = engine::Time::kFixedStep) {
        for (int i = 0; i < frames; ++i) world.tick(seconds);
    }

    // An enemy root with its machine on the child "UnitRoot", past its first-frame hit window
    // once the world has ticked 0.2 seconds.
    leaf::FSM& addEnemy(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        engine::GameObject& root = world.create("enemy");
        root.transform.localPosition = at;
        engine::GameObject& body = world.create("UnitRoot", &root);
        body.tag = "empty";
        leaf::FSM& fsm = body.add<leaf::FSM>();
        fsm.parameter.health = fsm.parameter.maxhealth = health;
        return fsm;
    }

    leaf::BossFSM& addBoss(int32_t health, engine::Vec3 at = {2, 0, 0}) {
        engine::GameObject& o = world.create("Boss");
        o.transform.localPosition = at;
        o.tag = "empty";
        leaf::BossFSM& boss = o.add<leaf::BossFSM>();
        boss.parameter.health = boss.parameter.maxhealth = health;
        return boss;
    }

    // A collider on the enemy layer, for the hero's reach query.
    engine::GameObject& addBlocker(engine::Vec3 at) {
        engine::GameObject& o = world.create("blocker");
        o.layer = kEnemyLayer;
        o.transform.localPosition = at;
        o.add<engine::Collider>().radius = 0.2f;
        return o;
    }

    void passHitWindow() { tick(12); }

    // The text of the newest floating number, or "" when none was shown.
    std::string lastFloatingText() const {
        std::string text;
        world.forEachObject([&](engine::GameObject& o) {
            if (o.name() != "floatpoint(Clone)" || o.children().empty()) return;
            if (auto* t = o.children().front()->get<engine::WorldText>()) text = t->text;
        });
        return text;
    }

    float barScale() const { return hero->blood->get<engine::UiRect>()->scaleX; }

    engine::AnimatorController clips;  // outlives the world that points at it
    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    engine::World world;
    leaf::gamecontrol* run = nullptr;
    engine::GameObject* unit = nullptr;
    engine::Animator* animator = nullptr;
    leaf::playerFSM* hero = nullptr;
    engine::TemplateRef floatpoint;
};

}  // namespace leafroad_test
