// The boss's state machine on the boss's own object, beside its walker Bossmove: the stat record
// set by the level and difficulty, the five states with the boss's own clips, and behurt's
// 80 % rule without knock-back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "game/combat/unit_machine.h"
#include "game/data/Parameter.h"

namespace leaf {

class Bossmove;

enum class BossStateType : int32_t { Idle = 0, Attack = 1, Run = 2, Death = 3, Chase = 4 };

class BossiState {
public:
    virtual ~BossiState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

class BossFSM : public UnitMachine {
public:
    using Type = BossStateType;
    using State = BossiState;
    using Record = BossParameter;
    static constexpr std::string_view kIdleClip = "idle";
    static constexpr std::string_view kRunClip = "Rogue_run_01";
    static constexpr std::string_view kAttackClip = "Rogue_attack_01";
    static constexpr std::string_view kDeathClip = "Rogue_death_01";
    static constexpr bool kFeedsDefenceTalent = false;

    BossParameter parameter;

    void start() override;
    void update() override;

    void TransitionState(BossStateType type);
    // The boss loses 80 % of every hit at every difficulty; −1 executes 80 % of its health.
    void behurt(int damage);

    Parameter& record() override { return parameter; }
    BossStateType currentType() const { return currentType_; }

    // --- used by the states ---
    void chaseStep();
    void holdWalker();
    void removeAfterDeath();

private:
    BossiState* currentState = nullptr;
    std::map<BossStateType, std::unique_ptr<BossiState>> states;
    BossStateType currentType_ = BossStateType::Idle;
    engine::Ref<Bossmove> walker_;
};

}  // namespace leaf
