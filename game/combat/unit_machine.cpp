// A unit's first frame and tick, its state table, the reactions, skill damage, bar, tag, the
// walker's part in attack and death, and the kill rewards.
#include "game/combat/unit_machine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/arrowcontrol.h"
#include "game/combat/floating_number.h"
#include "game/combat/health_bar.h"
#include "game/combat/hit_rules.h"
#include "game/combat/hit_targets.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_math.h"
#include "game/combat/unit_states.h"
#include "game/combat/unit_walker.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {

// Skills 3 and 5 reach the units on the left part of the road only.
constexpr double kSkillReachX = 2.8;
constexpr float kSkillFlagLife = 0.1f;
constexpr float kHitWindow = 0.1f;
constexpr float kMeleeReach = 1.0f;
constexpr int kSkill3Damage = 50;
constexpr float kFreezeSeconds = 5.0f;
constexpr float kArrowRise = 0.35f;
constexpr float kArrowTurnZ = 134.12f;
constexpr float kSkillNumberZ = -0.1f;
constexpr float kRemovalDelay = 0.4f;

// Every owned kill tool of one kind counts this kill.
void countKill(int32_t owned, std::vector<int32_t>& counters) {
    // The sign is tested before the cast, because a negative count turned into size_t would be
    // huge and raise every counter. With 3 owned and 2 counters both rise; with 0 or -1 none does.
    size_t n = owned > 0 ? std::min(static_cast<size_t>(owned), counters.size()) : 0;
    for (size_t i = 0; i < n; ++i) addTo(counters[i], 1);
}

}  // namespace

const char* levelTagSuffix(int32_t human) {
    static constexpr const char* kSuffixes[] = {" 法师", " 弓箭手", " 牧师",
                                                " 术士", " 战士",   " BOSS"};
    // Class 5 gives " BOSS"; -1 or 6 gives null, which writeLevelTag takes as leaving the tag
    // alone.
    if (human < 0 || human >= static_cast<int32_t>(std::size(kSuffixes))) return nullptr;
    return kSuffixes[human];
}

engine::GameObject* heroRoot(playerFSM& hero) {
    engine::GameObject& unit = hero.gameObject();
    return unit.parent() ? unit.parent() : &unit;
}

void approachHero(engine::GameObject& mover, playerFSM& hero, float xOffset, float step) {
    engine::GameObject* root = heroRoot(hero);
    if (!root || root->destroyed()) return;
    engine::Vec3 h = root->position();
    // The offset applies to x alone, so the mover also drifts to the hero's height while it closes
    // in.
    mover.setPosition(engine::boundedStep(mover.position(), {h.x + xOffset, h.y, 0}, step));
}

UnitMachine::UnitMachine(const UnitKind& kind)
    : hero_(*this, scenepath::kHeroBody),
      run_(*this, scenepath::kRunControl),
      frozenLook_(*this, scenepath::kFrozenLook, engine::LinkFrom::Own),
      kind_(kind) {}

UnitMachine::~UnitMachine() = default;

void UnitMachine::showFrozen(bool frozen) {
    if (engine::GameObject* b = frozenLook_.get()) b->setActive(frozen);
}

float UnitMachine::speedFactor() {
    RunRecord* g = run();
    return g ? stepFactor(*g, world()) : 1.0f;
}

void UnitMachine::log(std::string_view line) {
    world().log().line(line);
}

void UnitMachine::start() {
    Parameter& p = record();
    // An animator already set in the record is kept; the search is only a fallback.
    if (!p.animator)
        if (auto* a = gameObject().getInChildren<engine::Animator>())
            p.animator = a->gameObject().ref<engine::Animator>();
    // Every later bar width is a share of this one, so it has to be read while the bar is still at
    // full width.
    if (engine::GameObject* bar = blood.get()) bloodlen = barScaleX(*bar);
    wudi_time = 0;
    behurt_time = 0;
    writeLevelTag();
    p.noattacktime = 0;
    useskillend = false;
    log("health" + std::to_string(p.health));
    walker_ = root().ref<UnitWalker>();
    // Each state binds a reference to record() when it is built. The table is therefore filled
    // here and not in the constructor, where record() is still pure virtual.
    states.clear();
    states.emplace(StateType::Idle, std::make_unique<IdleState>(*this));
    states.emplace(StateType::Attack, std::make_unique<AttackState>(*this));
    states.emplace(StateType::Run, std::make_unique<RunState>(*this));
    states.emplace(StateType::Death, std::make_unique<deadthState>(*this));
    states.emplace(StateType::Chase, std::make_unique<ChaseState>(*this));
    // This comes last because entering Idle looks the state up in the table and plays its clip
    // through the animator found above.
    TransitionState(StateType::Idle);
}

void UnitMachine::writeLevelTag() {
    const char* suffix = levelTagSuffix(human);
    engine::GameObject* tag = LVshow.get();
    playerFSM* h = hero();
    if (!suffix || !tag || !h) return;
    // The number is the hero's level, not one of the unit's own: hero level 12 and class 4 give
    // "LV12 战士". It is written at the first frame and does not follow later level-ups.
    if (auto* text = tag->get<engine::WorldText>())
        text->text = "LV" + std::to_string(h->parameter.lv) + suffix;
}

void UnitMachine::update() {
    engine::Vec3& euler = gameObject().transform.localEuler;
    if (euler.z != 0) euler.z = 0;
    wudi_time += world().time().deltaTime;
    // Skills and the melee window come before the state's update, so a freeze or a loss of health
    // from them is seen by the state's tests in the same frame.
    reactToSkills();
    takeMeleeWindow();
    if (record().noattacktime <= 0) showFrozen(false);
    time += world().time().deltaTime;
    if (time >= kSkillFlagLife) clearSkillFlags();
    if (currentState) currentState->OnUpdate();
}

void UnitMachine::TransitionState(StateType type) {
    // The table owns the states, so a state that switches from inside its own OnUpdate stays alive
    // and may go on with its later tests. A type missing from the table leaves no current state,
    // and update() then skips the state step.
    if (currentState) currentState->OnExit();
    auto it = states.find(type);
    currentState = it == states.end() ? nullptr : it->second.get();
    currentType_ = type;
    if (currentState) currentState->OnEnter();
}

engine::GameObject& UnitMachine::root() {
    engine::GameObject* parent = kind_.walkerOnParent ? gameObject().parent() : nullptr;
    return parent ? *parent : gameObject();
}

// The skill flags are global to the run: the first unit whose own clock has passed 0.1 s clears
// them, so a unit updated later in that frame no longer sees the skill.
void UnitMachine::reactToSkills() {
    RunRecord* g = run();
    if (!g) return;
    bool inReach = static_cast<double>(gameObject().position().x) <= kSkillReachX;
    if (g->skill3use && !useskillend && inReach) {
        time = 0;
        // The guard limits skill 3 to one hit per unit while the flag stays up. It also closes the
        // skill 5 branch below until clearSkillFlags resets it.
        useskillend = true;
        skill3behurt(kSkill3Damage);
    }
    // Skill 5 sets no guard: a unit in reach freezes again every frame the flag stays up.
    if (g->skill5use && !useskillend && inReach) {
        time = 0;
        record().noattacktime = kFreezeSeconds;
        showFrozen(true);
    }
}

void UnitMachine::takeMeleeWindow() {
    playerFSM* h = hero();
    if (!h || h->jinzhanAttack != 1) return;
    engine::GameObject* root = heroRoot(*h);
    if (!root) return;
    // Distance is measured on x alone, whatever the height: 0.9 to either side is in reach,
    // exactly 1.0 is not.
    if (std::fabs(gameObject().position().x - root->position().x) < kMeleeReach)
        applyHeroHit(*h, gameObject(), HeroHitKind::MeleeWindow);
}

void UnitMachine::clearSkillFlags() {
    if (RunRecord* g = run()) {
        g->skill5use = false;
        g->skill3use = false;
    }
    // Lowering the guard together with the flags lets the next skill 3 hit this unit again.
    useskillend = false;
}

bool UnitMachine::ignoresHit() const {
    // With behurt_time at 0, a hit at 0.05 seconds is ignored and one at 0.15 lands.
    return gameObject().destroyed() || wudi_time - behurt_time <= kHitWindow;
}

void UnitMachine::loseFlooredHealth(int64_t loss) {
    Parameter& p = record();
    // The subtraction is done in 64 bits and clamped before it is stored, so a huge loss cannot
    // wrap round to positive health. Health 30 with loss 50 gives -20, stored as 0, and the next
    // state update switches to Death.
    int32_t left = engine::clamp32(int64_t{p.health} - loss);
    p.health = left < 0 ? 0 : left;
    rescaleBar();
}

void UnitMachine::rescaleBar() {
    engine::GameObject* bar = blood.get();
    const Parameter& p = record();
    // The width is worked out from the full width and not from the current one, so repeated hits
    // do not compound.
    if (bar) setBarScaleX(*bar, bloodlen * healthShare(p.health, p.maxhealth));
}

void UnitMachine::showSkillNumber(const std::string* text) {
    engine::Vec3 at = gameObject().position();
    at.z = kSkillNumberZ;
    spawnFloatingNumber(world(), floatpoint, at, text);
}

void UnitMachine::skillbehurt(int damage) {
    if (gameObject().destroyed()) return;
    log("damage");
    showSkillNumber(nullptr);
    Parameter& p = record();
    // Health 30 less 50 stores -20; the states test for health above 0, so a negative value counts
    // as dead just as 0 does.
    p.health = engine::clamp32(int64_t{p.health} - damage);
}

void UnitMachine::skill3behurt(int damage) {
    if (gameObject().destroyed()) return;
    // The lightning is optional; a unit without that template still takes the damage.
    if (skill3Lightning) world().instantiate(skill3Lightning, gameObject().position());
    log("damage");
    std::string text = "-" + std::to_string(damage);
    showSkillNumber(&text);
    Parameter& p = record();
    p.health = engine::clamp32(int64_t{p.health} - damage);
}

void UnitMachine::bingskill() {
    if (gameObject().destroyed()) return;
    // Restarting the clock keeps this unit from clearing the run's skill flags for another 0.1
    // seconds.
    time = 0;
    record().noattacktime = kFreezeSeconds;
    showFrozen(true);
}

void UnitMachine::arrowAttack() {
    if (!arrow || gameObject().destroyed()) return;
    engine::Vec3 at = gameObject().position();
    at.y += kArrowRise;
    engine::GameObject& shot = world().instantiate(arrow, at, {0, 0, kArrowTurnZ});
    if (auto* a = shot.get<arrowcontrol>()) {
        a->damage = record().attack;
        // The arrow gets a handle and not a pointer, since the unit may be removed while the arrow
        // is in flight.
        a->father = gameObject().handle();
    }
}

void UnitMachine::FlipTo(engine::ObjectHandle target) {
    engine::GameObject* t = target.get();
    if (!t) return;
    float x = gameObject().position().x, tx = t->position().x;
    // The whole scale is overwritten, so any other size set on the unit is lost. At equal x
    // neither test holds and the unit keeps its facing.
    if (x > tx) gameObject().transform.localScale = {-1, 1, 1};
    if (x < tx) gameObject().transform.localScale = {1, 1, 1};
}

bool UnitMachine::message(std::string_view name) {
    if (name != "arrowAttack") return false;
    arrowAttack();
    return true;
}

void UnitMachine::onTriggerEnter(engine::GameObject& other) {
    // This handle takes the unit from Idle to Chase, and losing it sends Chase back to Idle.
    // AttackState does not look at it, so a unit that is striking goes on after the hero leaves.
    if (other.tag == kHeroTag) record().target = other.handle();
}

void UnitMachine::onTriggerExit(engine::GameObject& other) {
    if (other.tag == kHeroTag) record().target = engine::ObjectHandle();
}

void UnitMachine::keepPace() {
    if (auto* a = record().animator.get()) a->speed = speedFactor();
}

void UnitMachine::play(std::string_view clip) {
    if (auto* a = record().animator.get()) a->play(clip);
}

bool UnitMachine::targetInReach() {
    const Parameter& p = record();
    engine::GameObject* point = p.attackpoint.get();
    // Without an attack point the circle is centred on the unit itself.
    engine::Vec3 centre = point ? point->position() : gameObject().position();
    return world().system<engine::PhysicsWorld>().overlapCircle(centre, p.attackArea,
                                                                p.targetLayer);
}

void UnitMachine::chaseStep() {
    playerFSM* h = hero();
    if (!h) return;
    // For example, chaseSpeed 0.5 at factor 1 and a frame of 0.02 seconds gives a step of 0.04.
    float step = record().chaseSpeed * 4 * speedFactor() * world().time().deltaTime;
    approachHero(root(), *h, kind_.chaseOffsetX, step);
}

void UnitMachine::holdWalker() {
    if (UnitWalker* w = walker_.get()) w->move = false;
}

void UnitMachine::removeAfterDeath() {
    // The removal runs through the walker, so for a unit without one this call does nothing.
    if (UnitWalker* w = walker_.get()) w->empty_Destroy(kRemovalDelay, gameObject());
}

void UnitMachine::grantKillRewards() {
    // deadthState calls this on entry and its update never switches state, so a death pays once;
    // entering Death again would pay again. The kill is counted even when there is no hero.
    if (RunRecord* g = run()) addTo(g->kills, 1);
    playerFSM* h = hero();
    if (!h) return;
    playerParameter& p = h->parameter;
    if (kind_.feedsDefenceTalent) {
        h->Tianfu_adddefT += h->Tianfu_adddef;
        // Fractions are saved up between kills and only whole points are paid: 0.8 plus 0.5 makes
        // 1.3, which adds 1 defence and carries 0.3 over. A sum of exactly 1 waits for the next
        // kill.
        if (h->Tianfu_adddefT > 1) {
            float whole = std::trunc(h->Tianfu_adddefT);
            addTo(p.Defensive, engine::toInt64(whole));
            h->Tianfu_adddefT -= whole;
        }
    }
    countKill(p.killtoolsNumber, p.killNumber);
    countKill(p.killAddbooldToolsNumber, p.killAddbooldNumber);
    countKill(p.killAdddamageToolsNumber, p.killAdddamageNumber);
    countKill(p.killAddDefToolsNumber, p.killAddDefNumber);
    if (p.killReply > 0) {
        // killReply is a percentage of maximum health: 250 at 3 gives 7.5, truncated to 7. The
        // product saturates, so a very large maximum cannot turn the healing negative.
        float healed = static_cast<float>(satMul(p.maxhealth, p.killReply)) / 100.0f;
        h->addblood(engine::toInt(healed));
    }
    // This follows the healing, which is therefore worked out from the maximum before these 20
    // points.
    if (RunRecord* g = run(); g && g->addmaxhp == 1) addTo(p.maxhealth, 20);
}

}  // namespace leaf
