// The five states shared by the enemy and the boss machine, written once over the machine type M,
// which supplies its state enumeration, clips, chase step, walker and removal.
//
// Every update first follows the run's speed and then runs its tests in order; a test that holds
// switches at once and the later tests still run, except after a switch to Death.
#pragma once

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/combat/stat_format.h"

namespace leaf {

template <class M>
class UnitState : public M::State {
public:
    explicit UnitState(M& m) : manager(m), parameter(m.parameter) {}
    void OnExit() override {}

    M& manager;
    typename M::Record& parameter;

protected:
    using Type = typename M::Type;
    // Paces the animator and switches to Death when health is gone; true when the update ends.
    bool paceOrDie() {
        manager.keepPace();
        if (parameter.health > 0) return false;
        manager.TransitionState(Type::Death);
        return true;
    }
    bool frozen() const { return parameter.noattacktime > 0; }
    float frameTime() const { return manager.world().time().deltaTime; }
};

template <class M>
class UnitIdleState : public UnitState<M> {
public:
    using UnitState<M>::UnitState;
    void OnEnter() override { this->manager.play(M::kIdleClip); }
    void OnUpdate() override {
        if (this->paceOrDie()) return;
        // The freeze counts down only here, so a frozen unit waits it out standing.
        if (this->parameter.target && this->parameter.noattacktime <= 0) {
            this->manager.TransitionState(UnitState<M>::Type::Chase);
            return;
        }
        this->parameter.noattacktime -= this->frameTime();
    }
};

template <class M>
class UnitChaseState : public UnitState<M> {
public:
    using UnitState<M>::UnitState;
    using Type = typename UnitState<M>::Type;
    void OnEnter() override { this->manager.play(M::kRunClip); }
    void OnUpdate() override {
        if (this->paceOrDie()) return;
        if (this->parameter.target) this->manager.chaseStep();
        if (!this->parameter.target) this->manager.TransitionState(Type::Idle);
        if (this->manager.targetInReach()) this->manager.TransitionState(Type::Attack);
        if (this->frozen()) this->manager.TransitionState(Type::Idle);
    }
};

// An attack has no end of its own: the clip's events keep striking until a freeze or death.
template <class M>
class UnitAttackState : public UnitState<M> {
public:
    using UnitState<M>::UnitState;
    void OnEnter() override {
        this->manager.holdWalker();
        this->manager.play(M::kAttackClip);
    }
    void OnUpdate() override {
        if (this->paceOrDie()) return;
        if (!this->frozen()) return;
        this->manager.log("noattacktime:" + floatText(this->parameter.noattacktime));
        this->manager.TransitionState(UnitState<M>::Type::Idle);
    }
};

// Never entered by the machines; kept so that every state of the enumeration has an object.
template <class M>
class UnitRunState : public UnitState<M> {
public:
    using UnitState<M>::UnitState;
    void OnEnter() override {}
    void OnUpdate() override {
        if (this->paceOrDie()) return;
        if (this->frozen()) this->manager.TransitionState(UnitState<M>::Type::Idle);
    }
};

template <class M>
class UnitDeathState : public UnitState<M> {
public:
    using UnitState<M>::UnitState;
    void OnEnter() override {
        this->manager.log("dead");
        this->manager.grantKillRewards(M::kFeedsDefenceTalent);
        this->manager.play(M::kDeathClip);
        this->manager.removeAfterDeath();
    }
    void OnUpdate() override { this->manager.keepPace(); }
};

// Builds the five states of a machine into its table.
template <class IdleS, class AttackS, class RunS, class DeathS, class ChaseS, class M, class Table>
void buildStates(M& m, Table& states) {
    using Type = typename M::Type;
    states.clear();
    states.emplace(Type::Idle, std::make_unique<IdleS>(m));
    states.emplace(Type::Attack, std::make_unique<AttackS>(m));
    states.emplace(Type::Run, std::make_unique<RunS>(m));
    states.emplace(Type::Death, std::make_unique<DeathS>(m));
    states.emplace(Type::Chase, std::make_unique<ChaseS>(m));
}

// Exit the current state (if any), look the new one up, make it current and enter it.
template <class Table, class State, class Type>
void switchState(Table& states, State*& current, Type& currentType, Type type) {
    if (current) current->OnExit();
    auto it = states.find(type);
    current = it == states.end() ? nullptr : it->second.get();
    currentType = type;
    if (current) current->OnEnter();
}

}  // namespace leaf
