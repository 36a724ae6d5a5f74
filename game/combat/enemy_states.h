// The five states of an ordinary enemy: the shared state rules with the enemy's clips, its chase
// of the hero's point plus 0.2 and its death through the root's walker.
#pragma once

#include "game/combat/FSM.h"
#include "game/combat/unit_states.h"

namespace leaf {

class IdleState final : public UnitIdleState<FSM> {
public:
    using UnitIdleState::UnitIdleState;
};

class AttackState final : public UnitAttackState<FSM> {
public:
    using UnitAttackState::UnitAttackState;
};

class RunState final : public UnitRunState<FSM> {
public:
    using UnitRunState::UnitRunState;
};

class deadthState final : public UnitDeathState<FSM> {
public:
    using UnitDeathState::UnitDeathState;
};

class ChaseState final : public UnitChaseState<FSM> {
public:
    using UnitChaseState::UnitChaseState;
};

}  // namespace leaf
