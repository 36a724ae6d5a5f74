// The scenery spawner's two timers. They count game time whether or not the hero walks, so
// carriers made while the hero stands wait at the spawn point and come on together.
#include "game/run/envcontrol.h"

#include "engine/core/world.h"

namespace leaf {

namespace {

constexpr float kScarecrowEvery = 10;
constexpr float kCampfireEvery = 9;
constexpr engine::Vec3 kScarecrowAt{12, -2.9f, 0};
constexpr engine::Vec3 kCampfireAt{12, -3.85f, 0};

// Adds the frame time; when the timer reaches its period it restarts and the template is placed.
void tickSpawn(engine::World& world, float& timer, float period, const engine::TemplateRef& tpl,
               engine::Vec3 at, engine::Vec3 euler) {
    timer += world.time().deltaTime;
    if (timer < period) return;
    timer = 0;
    if (tpl) world.instantiate(tpl, at, euler);
}

}  // namespace

void envcontrol::update() {
    if (!Switch) return;
    const engine::Vec3 turn = gameObject().transform.localEuler;
    tickSpawn(world(), Refresh_Scarecrow_time, kScarecrowEvery, Scarecrow, kScarecrowAt, turn);
    tickSpawn(world(), Refresh_campfire_time, kCampfireEvery, campfire, kCampfireAt, turn);
}

}  // namespace leaf
