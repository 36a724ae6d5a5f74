// The boss's removal with the boss chest.
#include "game/combat/Bossmove.h"

#include "engine/core/world.h"

namespace leaf {

namespace {

constexpr float kWalkOffsetX = 0.9f;
constexpr engine::Vec3 kChestPoint{1.5f, -2.0f, 0.0f};

}  // namespace

Bossmove::Bossmove() : UnitWalker(kWalkOffsetX) {}

void Bossmove::empty_Destroy(float time, engine::GameObject& /*obj*/) {
    // BossFSM passes a delay of 0.4, during which this object still exists; a repeat call in that
    // time stops here.
    if (removed_) return;
    removed_ = true;
    // Without a chest template the boss is still removed.
    if (box) world().instantiate(box, kChestPoint);
    world().destroy(gameObject(), time);
}

}  // namespace leaf
