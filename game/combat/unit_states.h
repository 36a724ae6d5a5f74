// The five states every unit's machine runs, an ordinary enemy's and the boss's alike, under the
// enemy's names; the kind of unit gives the clips, the chase's aim and the walker.
//
// Every update first follows the run's speed and then runs its tests in order; a test that holds
// switches at once and the later tests still run, except after a switch to Death.
#pragma once

#include "engine/core/world.h"
#include "game/combat/stat_format.h"
#include "game/combat/unit_machine.h"

namespace leaf {

class UnitState : public iState {
public:
    explicit UnitState(UnitMachine& m) : manager(m), parameter(m.record()) {}
    void OnExit() override {}

    UnitMachine& manager;
    Parameter& parameter;

protected:
    // Paces the animator and switches to Death when health is gone; true when the update ends.
    bool paceOrDie() {
        manager.keepPace();
        if (parameter.health > 0) return false;
        manager.TransitionState(StateType::Death);
        return true;
    }
    bool frozen() const { return parameter.noattacktime > 0; }
    float frameTime() const { return manager.world().time().deltaTime; }
    const UnitKind& kind() const { return manager.kind(); }
};

class IdleState final : public UnitState {
public:
    using UnitState::UnitState;
    void OnEnter() override { manager.play(kind().clips.idle); }
    void OnUpdate() override {
        if (paceOrDie()) return;
        // The freeze counts down only here, so a frozen unit waits it out standing.
        if (parameter.target && parameter.noattacktime <= 0) {
            manager.TransitionState(StateType::Chase);
            return;
        }
        parameter.noattacktime -= frameTime();
    }
};

class ChaseState final : public UnitState {
public:
    using UnitState::UnitState;
    void OnEnter() override { manager.play(kind().clips.run); }
    void OnUpdate() override {
        if (paceOrDie()) return;
        if (parameter.target) manager.chaseStep();
        if (!parameter.target) manager.TransitionState(StateType::Idle);
        if (manager.targetInReach()) manager.TransitionState(StateType::Attack);
        if (frozen()) manager.TransitionState(StateType::Idle);
    }
};

// An attack has no end of its own: the clip's events keep striking until a freeze or death.
class AttackState final : public UnitState {
public:
    using UnitState::UnitState;
    void OnEnter() override {
        manager.holdWalker();
        manager.play(kind().clips.attack);
    }
    void OnUpdate() override {
        if (paceOrDie()) return;
        if (!frozen()) return;
        manager.log("noattacktime:" + floatText(parameter.noattacktime));
        manager.TransitionState(StateType::Idle);
    }
};

// Never entered by the machines; kept so that every state of the enumeration has an object.
class RunState final : public UnitState {
public:
    using UnitState::UnitState;
    void OnEnter() override {}
    void OnUpdate() override {
        if (paceOrDie()) return;
        if (frozen()) manager.TransitionState(StateType::Idle);
    }
};

class deadthState final : public UnitState {
public:
    using UnitState::UnitState;
    void OnEnter() override {
        manager.log("dead");
        manager.grantKillRewards();
        manager.play(kind().clips.death);
        manager.removeAfterDeath();
    }
    void OnUpdate() override { manager.keepPace(); }
};

}  // namespace leaf
