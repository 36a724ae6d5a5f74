// The two hit rules every weapon shares: the hero's hit on an enemy or boss, and an enemy's or
// boss's hit on the hero with dodge, defence, the minimum hit and reflection.
#pragma once

#include <cstdint>

#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace leaf {

class playerFSM;

enum class HeroHitKind {
    MeleeWindow,  // the open melee window: an execution replaces the normal hit
    Strike,       // hit boxes and arrows: the execution roll, then the normal hit as well
};

// The hero hits `target`, an object carrying an enemy FSM or, without one, a BossFSM.
// A target destroyed earlier in the frame takes nothing.
void applyHeroHit(playerFSM& hero, engine::GameObject& target, HeroHitKind kind);

// The hero's damage before the target's own rules: (attack + attacktemp) x damage, doubled by
// a critical; the life steal of that hit is applied to the hero. Saturates instead of wrapping.
// `critical`, when given, learns whether the hit was doubled.
int32_t heroHitDamage(playerFSM& hero, bool* critical = nullptr);

// An attacker of attack D hits the hero. `attacker` is the object carrying the shooter's FSM
// or BossFSM, which a reflection strikes back with D; a shooter that is gone is not struck.
void applyEnemyHit(playerFSM& hero, int32_t D, engine::ObjectHandle attacker);

}  // namespace leaf
