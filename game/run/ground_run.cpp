// The looping strip's step. It counts frames, not seconds: neither the hero's walk, the frame
// time nor the speed factor changes it.
#include "game/run/ground_run.h"

#include "engine/core/game_object.h"

namespace leaf {

namespace {

constexpr float kLoopEnd = 5.2f;
constexpr float kLoopRestart = 0.07f;

}  // namespace

void ground_run::update() {
    engine::Vec3 p = gameObject().position();
    if (p.x >= kLoopEnd) p = {speed + kLoopRestart, p.y, 0};
    p.x += speed;
    gameObject().setPosition(p);
}

}  // namespace leaf
