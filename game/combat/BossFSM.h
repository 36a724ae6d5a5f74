// The boss's state machine: the unit machine an enemy runs, with the boss's own clips, its walker
// Bossmove on the boss's own object rather than a parent, a chase onto the hero's exact point,
// no kill defence for the hero, and behurt's 80 % rule without knock-back.
#pragma once

#include "game/combat/unit_machine.h"
#include "game/data/Parameter.h"

namespace leaf {

// The boss runs the enemy's five states; these are their names on the boss's side.
using BossStateType = StateType;
using BossiState = iState;
using BossIdleState = IdleState;
using BossAttackState = AttackState;
using BossRunState = RunState;
using BossdeadthState = deadthState;
using BossChaseState = ChaseState;

class BossFSM : public UnitMachine {
public:
    static constexpr UnitKind kKind{
        .clips = {"idle", "Rogue_run_01", "Rogue_attack_01", "Rogue_death_01"},
        .walkerOnParent = false,
        .chaseOffsetX = 0,
        .feedsDefenceTalent = false};

    BossParameter parameter;

    BossFSM() : UnitMachine(kKind) {}

    // The boss loses 80 % of every hit at every difficulty; −1 executes 80 % of its health.
    void behurt(int damage);

    Parameter& record() override { return parameter; }
};

}  // namespace leaf
