// The hero during a run: its stat record and skill list, the four-state machine that runs and
// attacks, the per-frame upkeep of its stats, and the hits it takes and heals. What the stats
// look like on screen is HeroPanel's (hero_panel.h), beside it on the same object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/data/SkillItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/playerParameter.h"

namespace engine {
class Animator;
}

namespace leaf {

class HeroPanel;
class RunSettler;
struct RunRecord;
class save;
class iState;
// The hero's states have the interface every machine's states have (game/combat/machine_state.h).
using playeriState = iState;

enum class playerStateType : int32_t {
    Idle = 0,
    Attack = 1,
    Run = 2,
    Death = 3,
};

class playerFSM : public engine::Behaviour {
public:
    playerFSM();
    ~playerFSM() override;

    engine::ObjectHandle Lvshow;  // world text above the hero
    float replytime = 0;          // seconds since the last regeneration
    engine::TemplateRef arrow, arrow2, arrow3;
    engine::ObjectHandle weapons;  // the weapon sprite in the hero's hand
    // The labels and slots below are where the scene wires the hero's panel; HeroPanel writes
    // them, the hero never does.
    engine::Ref<engine::UiText> boxnumber;
    // The stat panel.
    engine::Ref<engine::UiText> lv, attack, miss, vampire, Defensive, attackspeed, mokang,
        blood_text, execution, Critical_strike, damage, recovery, F_behurt, damageFree;
    // One entry per skill, entry i holding skill i; skillLV is its stack count this run.
    std::vector<SkillItem> skills;
    std::vector<engine::Ref<engine::UiText>> toolnumber;  // per tool slot, the "X" counter
    std::vector<engine::ObjectHandle> playtools;          // the tool slots of the battle screen
    engine::ObjectHandle boxfonts;

private:
    float bloodlen = 0;  // the full width of the health bar

public:
    engine::ObjectHandle blood;  // the health bar
    engine::TemplateRef floatpoint;
    playerParameter parameter;
    int32_t saveadv = 0;

private:
    playeriState* currentState = nullptr;

public:
    engine::ObjectHandle adv;
    int32_t jinzhanAttack = 0;  // 1 while the melee window is open
    float jinzhantime = 0.01f;
    int32_t deadads = 0;
    float Tianfu_adddef = 0;   // defence per kill from the eighth permanent talent
    float Tianfu_adddefT = 0;  // kill defence gathered but not yet whole

private:
    std::map<playerStateType, std::unique_ptr<playeriState>> states;

public:
    std::string petsname;

private:
    // The pet's bonuses in percent.
    float attackPushI = 0, defPushI = 0, bloodPushI = 0, attackspeedPushI = 0;

public:
    // The amount of each pet bonus now added into its stat.
    int32_t lastattack = 0, lastdef = 0, lastblood = 0, lastattackspeed = 0;
    engine::ObjectHandle pet;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;
    void onTriggerExit(engine::GameObject& other) override;
    bool message(std::string_view name) override;

    // Takes a stored run's record and skills in place of its own, before its first frame, which
    // then keeps the stored stats: no skin or talents are added again, and the pet's share,
    // already inside them, is divided out to be added back.
    void takeStoredRun(playerParameter stored, std::vector<SkillItem> storedSkills);

    void TransitionState(playerStateType type);
    void FlipTo(engine::ObjectHandle target);
    void behurt(int32_t hit);
    void addblood(int32_t life);
    void add_box();
    void clean_boxnumber(int32_t number);
    void clean_allbox(int32_t number);
    void arrowAttack();
    void arrowAttack2();
    void arrowAttack3();
    void jinzhan();
    void jinzhan_end();

    float bloodLength() const { return bloodlen; }
    // The state running now, or none before the first transition.
    const playeriState* state() const { return currentState; }
    bool inState(playerStateType type) const;

    // What the states read of the run around the hero.
    engine::Animator* animatorOf() const;
    // The run's speed factor as a step applies it (stepFactor), 1 without a run.
    float multiplier() const;
    // Whether anything on the target layers is within reach of the attack point.
    bool targetInReach() const;
    // The attack clip for the current reach and weapon.
    std::string_view attackAnimation() const;
    RunRecord* run() const { return run_.get(); }
    // What ends the run when the hero dies; nothing without a run.
    RunSettler* settler() const { return settler_.get(); }

private:
    const Weaponsinfo* equippedWeapon() const;
    // The skin's weapon sprite, empty when the skin has none or no outfit was carried in.
    std::string_view skinWeapon() const;

    void dress();
    void addTalents();
    void choosePet(const save& carried);

    void followPetBonuses();
    void tickMeleeWindow();
    void capAttackSpeed();
    void capDamageFree();
    void payKillTools();
    void convertStats();
    void regenerate();
    void tickTemporaryAttack();
    void holdWeapon();
    void rescaleBar();
    void showHealing(int64_t before, int32_t life);
    void spawnArrow(const engine::TemplateRef& tpl);

    HeroPanel* panel();

    engine::Ref<save> carried_;
    bool storedRun_ = false;  // the record and skills came from a run save
    engine::Ref<RunRecord> run_;
    engine::Ref<RunSettler> settler_;
    engine::SceneLink<> look_;
    engine::SceneLink<> attackPoint_;
    engine::SceneLink<> camera_;
    engine::Ref<HeroPanel> panel_;
};

}  // namespace leaf
