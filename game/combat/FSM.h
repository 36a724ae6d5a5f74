// An ordinary enemy's state machine on its child "UnitRoot": the stat record filled by the wave,
// the five states, and the damage rule of behurt with its knock-back and difficulty scaling.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "game/combat/unit_machine.h"
#include "game/data/Parameter.h"

namespace leaf {

class emptymove;

enum class StateType : int32_t { Idle = 0, Attack = 1, Run = 2, Death = 3, Chase = 4 };

class iState {
public:
    virtual ~iState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

class FSM : public UnitMachine {
public:
    // What the shared states need to know about this kind of unit.
    using Type = StateType;
    using State = iState;
    using Record = Parameter;
    static constexpr std::string_view kIdleClip = "idle";
    static constexpr std::string_view kRunClip = "run";
    static constexpr std::string_view kAttackClip = "attack";
    static constexpr std::string_view kDeathClip = "death";
    static constexpr bool kFeedsDefenceTalent = true;

    Parameter parameter;

    void start() override;
    void update() override;

    void TransitionState(StateType type);
    // −1 executes: the hit becomes the current health before the difficulty scales it.
    // `attacktemp` is accepted from the callers and has no effect.
    void behurt(int damage, int attacktemp = 0);

    Parameter& record() override { return parameter; }
    StateType currentType() const { return currentType_; }

    // --- used by the states ---
    // The enemy's root: the parent carrying the walker, or this object in a bare unit.
    engine::GameObject& root();
    void chaseStep();
    void holdWalker();
    void removeAfterDeath();

private:
    iState* currentState = nullptr;
    std::map<StateType, std::unique_ptr<iState>> states;
    StateType currentType_ = StateType::Idle;
    engine::Ref<emptymove> walker_;
};

}  // namespace leaf
