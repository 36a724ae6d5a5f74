// A melee weapon strikes when its contact with the hero begins, so the weapon's collider is
// switched on only for the moment of the swing: the attack clip's events "hit_on" and "hit_off"
// reach this behaviour on the animator's object, and every swing begins one new contact.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"

namespace content {

inline constexpr std::string_view kHitOn = "hit_on";
inline constexpr std::string_view kHitOff = "hit_off";

class HitBoxSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::Collider> hitBox;

    bool message(std::string_view name) override;
};

}  // namespace content
