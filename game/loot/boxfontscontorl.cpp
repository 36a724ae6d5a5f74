// The floating text's rise and removal.
#include "game/loot/boxfontscontorl.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

namespace {

// A fixed step per frame, not per second: the rise is part of the text's look, not its timing.
constexpr float kRisePerFrame = 0.005f;

}  // namespace

void boxfontscontorl::start() {
    world().destroy(gameObject(), destroytime);
}

void boxfontscontorl::update() {
    gameObject().transform.localPosition.y += kRisePerFrame;
}

}  // namespace leaf
