// The flight of the hero side's shots.
#include "game/combat/shot_flight.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

namespace {
constexpr float kAimX = 8.0f;
constexpr float kClimb = 0.35f;
constexpr float kFastFactor = 4.0f;  // the shot speeds up once it crosses the middle
}  // namespace

bool removedAtRightEdge(engine::GameObject& obj) {
    if (obj.position().x < kRightEdge) return false;
    obj.world().destroy(obj);
    return true;
}

bool flyHeroShot(engine::GameObject& shot, float speed, float factor, float dt) {
    engine::Vec3 p = shot.position();
    float step = speed * factor * dt;
    if (p.x > 0) step *= kFastFactor;
    shot.setPosition(engine::boundedStep(p, {kAimX, p.y + kClimb, 0}, step));
    return removedAtRightEdge(shot);
}

}  // namespace leaf
