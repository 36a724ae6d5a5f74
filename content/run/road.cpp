// Building the scrolling strips and the scenery spawner.
#include "content/run/road.h"

#include <string>
#include <utility>
#include <vector>

#include "content/run/road_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/envcontrol.h"
#include "game/run/ground_control.h"

namespace content {

namespace {

// Builds the road from two scrolling strips and a scenery spawner. Each strip is one wide repeated
// sprite moved by its own scroll component, so ground and floor can run at different speeds. The
// spawner sits on a separate object and receives templates, not finished scenery. The caller gets
// handles to all three objects.
engine::ObjectHandle buildStrip(engine::World& world, std::string name, const GroundTuning& strip,
                                float speed, std::vector<std::string> maps) {
    engine::GameObject& obj = world.create(std::move(name));
    obj.transform.localPosition = {0, strip.y, 0};
    // Widened by the tile count and repeated as often, so the strip is long but not stretched.
    obj.transform.localScale = {strip.tiles, 1, 1};
    auto& sprite = obj.add<engine::SpriteRenderer>();
    sprite.sprite = strip.look.sprite;
    sprite.pixelsPerUnit = strip.look.pixelsPerUnit;
    sprite.order = strip.look.order;
    sprite.tileX = strip.tiles;
    auto& scroll = obj.add<leaf::ground_control>();
    scroll.maps = std::move(maps);
    scroll.speed = speed;
    return obj.handle();
}

}  // namespace

// Both strips come from the same helper, but their tuning lies in different places: the ground's
// look is in `tuning.ground`, the floor's in `tuning.road`.
Road buildRoad(engine::World& world, const RunTuning& tuning) {
    const RoadTuning& road = tuning.road;
    Road out;
    out.ground = buildStrip(world, "ground", tuning.ground, road.groundSpeed, road.groundMaps);
    // The empty list leaves the floor without maps to choose from, unlike the ground.
    out.floor = buildStrip(world, "floor", road.floor, road.floorSpeed, {});
    engine::GameObject& env = world.create("env");
    auto& spawner = env.add<leaf::envcontrol>();
    spawner.Scarecrow = carrierTemplate(road.carrier, road.carrierRadius);
    spawner.campfire = campfireTemplate(road.campfire);
    out.env = env.handle();
    return out;
}

}  // namespace content
