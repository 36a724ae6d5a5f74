// Switching a weapon's collider from the attack clip's events.
#include "content/run/combat_hitbox.h"

namespace content {

bool HitBoxSwitch::message(std::string_view name) {
    if (name != kHitOn && name != kHitOff) return false;
    if (engine::Collider* c = hitBox.get()) c->enabled = name == kHitOn;
    return true;
}

}  // namespace content
