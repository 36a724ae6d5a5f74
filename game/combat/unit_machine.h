// The state machine of a unit: an ordinary enemy (FSM) or the boss (BossFSM), an enemy with its
// own clips, hit rule and walker. Both run it whole: the five states and their table, the
// hit-window clock, the reactions to the hero's skills 3 and 5 and to the open melee window, skill
// damage, the freeze, the arrow, the health bar, the level tag and the rewards of a kill.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_link.h"
#include "engine/util/math.h"
#include "game/combat/machine_state.h"
#include "game/data/Parameter.h"

namespace engine {
class GameObject;
}

namespace leaf {

class playerFSM;
struct RunRecord;
class UnitWalker;

enum class StateType : int32_t { Idle = 0, Attack = 1, Run = 2, Death = 3, Chase = 4 };

// The five states every unit runs (game/combat/unit_states.h), under the enemy's names.
class IdleState;
class AttackState;
class RunState;
class deadthState;
class ChaseState;

// The animator states a unit plays in Idle, Chase, Attack and Death.
struct UnitClips {
    std::string_view idle, run, attack, death;
};

// What sets one kind of unit apart in the machine they share.
struct UnitKind {
    UnitClips clips;
    // The walker sits on the unit's parent (an enemy's root) or on the unit itself (the boss);
    // the chase and the knock-back move that object.
    bool walkerOnParent = false;
    float chaseOffsetX = 0;  // the chase aims this far right of the hero's point
    // Whether a kill adds the hero's kill defence (talent 8): enemies do, the boss does not.
    bool feedsDefenceTalent = false;
};

class UnitMachine : public engine::Behaviour {
public:
    explicit UnitMachine(const UnitKind& kind);
    ~UnitMachine() override;

    float wudi_time = 0;    // game time since the first frame; the hit window reads it
    float behurt_time = 0;  // reference of the hit window, 0 from the first frame on
    int32_t human = 0;      // class of the unit for its level tag
    engine::ObjectHandle LVshow;
    engine::TemplateRef skill3Lightning;
    engine::TemplateRef floatpoint;
    engine::TemplateRef arrow;
    engine::ObjectHandle blood;  // health bar: a world-space sprite shrunk by its x scale

    // Skill damage: no hit window, no difficulty and no floor at 0, so health may go negative.
    void skillbehurt(int damage);
    void skill3behurt(int damage);
    // Frozen for 5 seconds: the machine returns to Idle and counts the time down there.
    void bingskill();
    // Animation event of ranged attacks: one arrow flying at the hero.
    void arrowAttack();
    void FlipTo(engine::ObjectHandle target);

    void start() override;
    void update() override;
    bool message(std::string_view name) override;
    void onTriggerEnter(engine::GameObject& other) override;
    void onTriggerExit(engine::GameObject& other) override;

    // Full width of the health bar, read from the bar at the first frame.
    float bloodLength() const { return bloodlen; }

    // Exit the current state (if any), look the new one up, make it current and enter it.
    void TransitionState(StateType type);
    StateType currentType() const { return currentType_; }

    // --- used by the states ---
    virtual Parameter& record() = 0;
    const UnitKind& kind() const { return kind_; }
    void log(std::string_view line);
    // Animator speed follows the run's speed factor, every state update.
    void keepPace();
    void play(std::string_view clip);
    // Whether a collider of the target layers lies within the attack circle.
    bool targetInReach();
    // Moves the walking object toward the hero's point shifted by the kind's offset, at
    // chaseSpeed x 4.
    void chaseStep();
    // An attack stops the walker's flag; a death has the walker remove the unit.
    void holdWalker();
    void removeAfterDeath();
    // The run's kill count, talent 8 (by kind), the kill-tool counters, kill healing and the extra
    // health.
    void grantKillRewards();

protected:
    // The object that walks: an enemy's root (or the unit itself when it has no parent), the boss
    // itself.
    engine::GameObject& root();
    // A destroyed unit, or one in its first 0.1 seconds, ignores behurt.
    bool ignoresHit() const;
    // Takes `loss` from health (saturating), floors it at 0 and rescales the bar.
    void loseFlooredHealth(int64_t loss);
    // The hero on "3"/"UnitRoot" and the run controller on "Main Camera", linked when the unit is
    // made, so contacts and hits before its first frame reach them too.
    playerFSM* hero() const { return hero_.get(); }
    RunRecord* run() const { return run_.get(); }
    float speedFactor();

private:
    void writeLevelTag();
    void rescaleBar();
    void reactToSkills();
    void takeMeleeWindow();
    void clearSkillFlags();
    // Skill damage is shown at the unit with z -0.1, in front of its sprite.
    void showSkillNumber(const std::string* text);

    float time = 0;  // seconds since the last reaction to a skill
    bool useskillend = false;
    float bloodlen = 0;
    void showFrozen(bool frozen);
    engine::SceneLink<playerFSM> hero_;
    engine::SceneLink<RunRecord> run_;
    engine::SceneLink<> frozenLook_;
    UnitKind kind_;
    engine::Ref<UnitWalker> walker_;
    iState* currentState = nullptr;
    std::map<StateType, std::unique_ptr<iState>> states;
    StateType currentType_ = StateType::Idle;
};

// The hero's root object "3", whose position the units approach and measure against.
engine::GameObject* heroRoot(playerFSM& hero);

// The bounded step of `mover` toward the hero's point shifted `xOffset` right, z kept at 0.
void approachHero(engine::GameObject& mover, playerFSM& hero, float xOffset, float step);

// The level-tag suffix for a unit class, or null for a class without one.
const char* levelTagSuffix(int32_t human);

}  // namespace leaf
