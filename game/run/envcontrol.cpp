// The scenery spawner's two timers. They count game time whether or not the hero walks; a spawn
// that falls due while the last one still stands at the spawn point is left out.
#include "game/run/envcontrol.h"

#include "engine/core/world.h"

namespace leaf {

namespace {

constexpr float kScarecrowEvery = 10;
constexpr float kCampfireEvery = 9;
constexpr engine::Vec3 kScarecrowAt{12, -2.9f, 0};
constexpr engine::Vec3 kCampfireAt{12, -3.85f, 0};

// Adds the frame time; when the timer reaches its period it restarts and the template is placed,
// unless the one placed last has not moved off the spawn point yet.
void tickSpawn(engine::World& world, float& timer, float period, const engine::TemplateRef& tpl,
               engine::Vec3 at, engine::Vec3 euler, engine::ObjectHandle& last) {
    timer += world.time().deltaTime;
    if (timer < period) return;
    timer = 0;
    if (const engine::GameObject* waiting = last.get(); waiting && waiting->position() == at)
        return;
    if (tpl) last = world.instantiate(tpl, at, euler).handle();
}

}  // namespace

void envcontrol::update() {
    if (!Switch) return;
    const engine::Vec3 turn = gameObject().transform.localEuler;
    tickSpawn(world(), Refresh_Scarecrow_time, kScarecrowEvery, Scarecrow, kScarecrowAt, turn,
              lastScarecrow_);
    tickSpawn(world(), Refresh_campfire_time, kCampfireEvery, campfire, kCampfireAt, turn,
              lastCampfire_);
}

}  // namespace leaf
