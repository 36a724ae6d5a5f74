// The five states of the boss: the shared state rules with the boss's own clips, its chase of the
// hero's exact point and its death through its own walker.
#pragma once

#include "game/combat/BossFSM.h"
#include "game/combat/unit_states.h"

namespace leaf {

class BossIdleState final : public UnitIdleState<BossFSM> {
public:
    using UnitIdleState::UnitIdleState;
};

class BossAttackState final : public UnitAttackState<BossFSM> {
public:
    using UnitAttackState::UnitAttackState;
};

class BossRunState final : public UnitRunState<BossFSM> {
public:
    using UnitRunState::UnitRunState;
};

class BossdeadthState final : public UnitDeathState<BossFSM> {
public:
    using UnitDeathState::UnitDeathState;
};

class BossChaseState final : public UnitChaseState<BossFSM> {
public:
    using UnitChaseState::UnitChaseState;
};

}  // namespace leaf
