// The hero's four states: running to the next enemy, attacking it, idling, and dying.
#pragma once

#include "engine/animation/animator.h"
#include "game/combat/machine_state.h"
#include "game/data/playerParameter.h"

namespace leaf {

class playerFSM;

// Every state keeps the machine and the machine's own stat record, shared rather than copied,
// so that a record restored from a save is the one the states read.
class playerStateBase : public iState {
public:
    explicit playerStateBase(playerFSM& machine);
    void OnExit() override {}

protected:
    playerFSM& manager;
    playerParameter& parameter;
};

class playerIdleState : public playerStateBase {
public:
    using playerStateBase::playerStateBase;
    void OnEnter() override;
    void OnUpdate() override;
};

class playerAttackState : public playerStateBase {
public:
    using playerStateBase::playerStateBase;
    void OnEnter() override;
    void OnUpdate() override;

    engine::Animator::StateInfo info;  // the animator's state as last read
};

class playerRunState : public playerStateBase {
public:
    using playerStateBase::playerStateBase;
    void OnEnter() override;
    void OnUpdate() override;
};

// Final: the run is settled on entry and nothing leads out.
class playerdeadthState : public playerStateBase {
public:
    using playerStateBase::playerStateBase;
    void OnEnter() override;
    void OnUpdate() override {}
};

}  // namespace leaf
