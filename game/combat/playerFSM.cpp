// The hero's life cycle: dressing at creation, composing the stats at the first frame, the
// frame's order of upkeep, the state table, contacts, and the operations animations call.
#include "game/combat/playerFSM.h"

#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/combat/health_bar.h"
#include "game/combat/hero_panel.h"
#include "game/combat/player_states.h"
#include "game/combat/run_hooks.h"
#include "game/combat/stat_math.h"
#include "game/data/balance.h"
#include "game/data/pet_bonus.h"
#include "game/data/pref_keys.h"
#include "game/data/ref_as.h"
#include "game/data/run_record.h"
#include "game/data/run_save.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/data/talent_levels.h"

namespace leaf {

namespace {

// Projectiles leave from the hero's chest, turned to fly right along the road.
constexpr float kShotRise = 0.35f;
constexpr engine::Vec3 kShotEuler{0, -180.0f, 134.12f};

// Whether there is a carry-over is a question of the moment: a run scene entered without the hub
// has none, and that is a bare new run, not a broken scene.
engine::Ref<save> findCarryOver(engine::World& world) {
    // The live instance wins; the object found by path only counts while no instance is live.
    if (save* live = save::GameManagerInstance(world)) return live->gameObject().ref<save>();
    // The copy built by this scene is not live until its own creation hook has run.
    if (engine::GameObject* o = world.find(scenepath::kCarryOver)) return o->ref<save>();
    return {};
}

// A hero without an animator gets an empty reference, so callers of animatorOf() must expect null.
engine::Ref<engine::Animator> findAnimator(const engine::GameObject& hero) {
    if (auto* a = hero.getInChildren<engine::Animator>())
        return a->gameObject().ref<engine::Animator>();
    return {};
}

float petBonus(const engine::PreferenceStore& store, const std::string& key, int32_t level) {
    return petEffectiveBonus(store.getFloat(key), level);
}

// A saved stat already holds the pet's share; dividing it out lets the first tick add it back.
// Done in double precision, so that 1100 with a 10 % pet comes back to exactly 1000.
template <class Stat>
void divideOut(float percent, Stat& stat) {
    // A bonus of 0 gives a factor of 1 and leaves the stat as it was.
    double factor = 1.0 / (static_cast<double>(percent) / 100.0 + 1.0);
    setTruncated(stat, factor * static_cast<double>(stat));
}

}  // namespace

playerFSM::playerFSM()
    : look_(*this, scenepath::kCharacterLook, engine::LinkFrom::Own),
      attackPoint_(*this, scenepath::kAttackPoint, engine::LinkFrom::Own),
      camera_(*this, scenepath::kRunControl) {}
playerFSM::~playerFSM() = default;

// The carry-over has to be found before dress(), which takes the whole outfit from it.
void playerFSM::awake() {
    carried_ = findCarryOver(world());
    parameter.animator = findAnimator(gameObject());
    dress();
}

void playerFSM::dress() {
    const save* c = carried_.get();
    if (!c) return;
    // A continued run is dressed from the carry-over only when the stored skin number is at least
    // 1; otherwise the look built by the scene stays.
    if (c->continuesStoredRun() && world().store().getInt(prefkey::skin) < 1) return;
    engine::GameObject* root = look_.get();
    auto* unit = root ? root->get<engine::CharacterUnit>() : nullptr;
    if (!unit) return;
    unit->cloth = {c->player_clothList0, c->player_clothList1, c->player_clothList2};
    unit->clothColor = {c->player_clothList0clo, c->player_clothList1clo, c->player_clothList2clo};
    unit->items[15] = c->player_itemList15;
    unit->items[11] = c->player_itemList11;
    unit->hair[1] = c->player_hairList1;
    unit->hair[0] = c->player_hairList0;
    unit->hairColor[0] = c->player_hairList0clo;
    unit->items[14] = c->player_itemList14;
    unit->itemColor[14] = c->player_itemList14clo;
}

void playerFSM::start() {
    // Without the camera object both references stay empty: multiplier() then answers 1 and
    // equippedWeapon() null, so the hero still works outside a run.
    if (engine::GameObject* cam = camera_.shown()) {
        run_ = refAs<RunRecord>(*cam);
        settler_ = refAs<RunSettler>(*cam);
    }

    // takeStoredRun() replaces the whole record, including the animator that awake() put there, so
    // it is looked up again here.
    parameter.animator = findAnimator(gameObject());
    parameter.attackpoint = attackPoint_.handle();
    replytime = 0;

    states.emplace(playerStateType::Idle, std::make_unique<playerIdleState>(*this));
    states.emplace(playerStateType::Attack, std::make_unique<playerAttackState>(*this));
    states.emplace(playerStateType::Run, std::make_unique<playerRunState>(*this));
    states.emplace(playerStateType::Death, std::make_unique<playerdeadthState>(*this));
    // Run is entered before the stats below are composed, so its OnEnter cannot count on the
    // carry-over, the talents or the filled health.
    TransitionState(playerStateType::Run);

    // The counters restart at zero for a stored run too. Their size also bounds payKillTools(),
    // which pays no more tools of a kind than there are counters.
    for (auto* counters : {&parameter.killAdddamageNumber, &parameter.killAddbooldNumber,
                           &parameter.killNumber, &parameter.killAddDefNumber})
        counters->assign(kKillCounterCapacity, 0);

    // The bar's scale as the scene built it is taken as full width. rescaleBar() multiplies it by
    // the health share, so it must be read before the first rescale.
    if (engine::GameObject* bar = blood.get()) bloodlen = barScaleX(*bar);

    // A scene started without a carried choice plays as a new run without skin or pet.
    const save* c = carried_.get();
    const bool newRun = !storedRun_;
    if (newRun) {
        if (c) {
            addTo(parameter.attack, c->addattack);
            addTo(parameter.Defensive, c->adddef);
            addTo(parameter.maxhealth, c->addhealth);
            addTo(parameter.reply, c->addref);
        }
        addTalents();
        // Filled last, so the hero starts with the health that carry-over and talents add. The
        // pet's share enters maxhealth only in the first update and does not raise health.
        parameter.health = parameter.maxhealth;
    }
    if (!c || c->petsnumber == 0) return;
    choosePet(*c);
    // The last* amounts start at 0, so the first followPetBonuses() takes nothing out before
    // adding. A stored attack of 1100 with a 10 % pet becomes 1000 here and 1100 again on that
    // tick; left undivided it would grow to 1210.
    if (!newRun) {
        divideOut(attackPushI, parameter.attack);
        divideOut(defPushI, parameter.Defensive);
        divideOut(bloodPushI, parameter.maxhealth);
        divideOut(attackspeedPushI, parameter.attackspeed);
    }
}

// start() reads the flag to skip carry-over and talents. A call after start() would also overwrite
// the animator and attack point that it had placed in the record.
void playerFSM::takeStoredRun(playerParameter stored, std::vector<SkillItem> storedSkills) {
    parameter = std::move(stored);
    skills = std::move(storedSkills);
    storedRun_ = true;
}

void playerFSM::addTalents() {
    const engine::PreferenceStore& store = world().store();
    const TalentAmounts& per = balanceOf(world()).talents.perLevel;
    auto level = [&](int n) -> int64_t { return storedTalentLevel(store, n); };
    addTo(parameter.attack, per.attack * level(1));
    addTo(parameter.Defensive, per.defence * level(2));
    addTo(parameter.maxhealth, per.maxhealth * level(3));
    addTo(parameter.reply, per.regeneration * level(4));
    addTo(parameter.vampire, per.lifeSteal * level(5));
    addTo(parameter.callattackadd, per.birdAttack * level(6));
    // Read once because this talent feeds two values: the reflection stat and the defence gained
    // per kill.
    int64_t defenceTalent = level(8);
    addTo(parameter.behurt, per.reflection * defenceTalent);
    Tianfu_adddef = per.defencePerKill * static_cast<float>(defenceTalent);
}

// Only loads the percentages; followPetBonuses() adds them to the stats. start() must call this
// before divideOut(), which needs the same percentages.
void playerFSM::choosePet(const save& c) {
    int32_t n = c.petsnumber;
    if (engine::GameObject* p = pet.get()) {
        p->setActive(true);
        if (auto* sprite = p->get<engine::SpriteRenderer>()) sprite->sprite = c.petsSprite;
    }
    petsname = "pet" + std::to_string(n);
    const engine::PreferenceStore& store = world().store();
    int32_t level = store.getInt(prefkey::petLV(n));
    attackPushI = petBonus(store, prefkey::attackPush(n), level);
    defPushI = petBonus(store, prefkey::defPush(n), level);
    bloodPushI = petBonus(store, prefkey::bloodPush(n), level);
    attackspeedPushI = petBonus(store, prefkey::attackspeedPush(n), level);
}

// The order matters. The pet's share is refreshed first because capAttackSpeed() subtracts
// lastattackspeed to find the hero's own speed. Stats granted by kill tools later in the frame are
// scaled by the pet on the next one. The state runs last, on bounded stats and the reach
// holdWeapon() has just set.
void playerFSM::update() {
    followPetBonuses();
    tickMeleeWindow();
    if (gameObject().transform.localEuler.z != 0) gameObject().transform.localEuler.z = 0;
    // With a speed of 330, of which the pet gives 20, the hero's own 310 is 10 over the cap:
    // attack gains 100 and speed becomes 320.
    capAttackSpeed();
    if (parameter.miss > 90) parameter.miss = 90;
    if (parameter.attackspeed < 1) parameter.attackspeed = 1;
    // regenerate() resets this only when it heals. While reply is 0 the time keeps growing, so a
    // hero who then gains regeneration may heal at once.
    replytime += world().time().deltaTime;
    if (parameter.attack < 1) parameter.attack = 1;
    capDamageFree();
    payKillTools();
    convertStats();
    regenerate();
    tickTemporaryAttack();
    holdWeapon();
    if (currentState) currentState->OnUpdate();
}

// An unregistered type leaves the current state running. Switching to the current type exits and
// enters it again. The states stay owned by the map, so a state may switch from inside its own
// OnUpdate.
void playerFSM::TransitionState(playerStateType type) {
    auto it = states.find(type);
    if (it == states.end()) return;
    if (currentState) currentState->OnExit();
    currentState = it->second.get();
    currentState->OnEnter();
}

bool playerFSM::inState(playerStateType type) const {
    auto it = states.find(type);
    return it != states.end() && currentState == it->second.get();
}

// At equal x the facing is kept. The whole scale is overwritten, so any other size set on the hero
// is lost when it turns.
void playerFSM::FlipTo(engine::ObjectHandle target) {
    engine::GameObject* t = target.get();
    if (!t) return;
    float x = gameObject().position().x, tx = t->position().x;
    if (x > tx) gameObject().transform.localScale = {-1, 1, 1};
    if (x < tx) gameObject().transform.localScale = {1, 1, 1};
}

void playerFSM::onTriggerEnter(engine::GameObject& other) {
    if (other.tag == "player") parameter.target = other.handle();
}

void playerFSM::onTriggerExit(engine::GameObject& other) {
    if (other.tag == "player") parameter.target = {};
}

// Names must match exactly; an unknown one returns false and changes nothing.
bool playerFSM::message(std::string_view name) {
    using Operation = void (playerFSM::*)();
    static constexpr std::pair<std::string_view, Operation> kEvents[] = {
        {"arrowAttack", &playerFSM::arrowAttack},   {"arrowAttack2", &playerFSM::arrowAttack2},
        {"arrowAttack3", &playerFSM::arrowAttack3}, {"jinzhan", &playerFSM::jinzhan},
        {"jinzhan_end", &playerFSM::jinzhan_end},
    };
    for (const auto& [event, operation] : kEvents)
        if (event == name) {
            (this->*operation)();
            return true;
        }
    return false;
}

// Looked up on first use and kept; while no panel is found, each call looks again.
HeroPanel* playerFSM::panel() {
    if (!panel_) panel_ = gameObject().ref<HeroPanel>();
    return panel_.get();
}

// The counter is rewritten at once: a chest page that changes the count shows it this frame.
void playerFSM::add_box() {
    // Widened to 64 bits before adding, so a full counter stays at its maximum instead of
    // overflowing.
    parameter.boxnumber = engine::clamp32(int64_t{parameter.boxnumber} + 1);
    if (HeroPanel* p = panel()) p->writeChestCounter();
}

void playerFSM::clean_boxnumber(int32_t number) {
    parameter.boxnumber = number;
    if (HeroPanel* p = panel()) p->writeChestCounter();
}

void playerFSM::clean_allbox(int32_t number) {
    clean_boxnumber(number);
}

void playerFSM::spawnArrow(const engine::TemplateRef& tpl) {
    if (!tpl) return;
    world().instantiate(tpl, gameObject().position() + engine::Vec3{0, kShotRise, 0}, kShotEuler);
}

void playerFSM::arrowAttack() {
    // The exact float comparison holds because holdWeapon() assigns the same literal 0.3f for
    // close weapons.
    spawnArrow(parameter.attackArea == 0.3f ? arrow3 : arrow);
    world().log().line("弓箭攻击");
}

void playerFSM::arrowAttack2() {
    spawnArrow(arrow2);
}

void playerFSM::arrowAttack3() {
    spawnArrow(arrow3);
    world().log().line("近战攻击");
}

// tickMeleeWindow() closes the window if jinzhan_end() never comes. With 0.01 s left and frames of
// 0.016 s, the first tick brings the time to -0.006 and the second closes it.
void playerFSM::jinzhan() {
    jinzhanAttack = 1;
    world().log().line("jinzhan attack");
}

void playerFSM::jinzhan_end() {
    jinzhanAttack = 0;
    world().log().line("jinzhan attack end");
}

engine::Animator* playerFSM::animatorOf() const {
    return parameter.animator.get();
}

float playerFSM::multiplier() const {
    const RunRecord* run = run_.get();
    return run ? stepFactor(*run, world()) : 1.0f;
}

// Without an attack point nothing counts as in reach.
bool playerFSM::targetInReach() const {
    engine::GameObject* point = parameter.attackpoint.get();
    if (!point) return false;
    return world().system<engine::PhysicsWorld>().overlapCircle(
        point->position(), parameter.attackArea, parameter.targetLayer);
}

// Points into the run's record rather than to a copy, so use it at once and do not keep it across
// an equipment change.
const Weaponsinfo* playerFSM::equippedWeapon() const {
    const RunRecord* run = run_.get();
    if (!run || !run->CequipData.playerWea.weapons) return nullptr;
    return &*run->CequipData.playerWea.weapons;
}

// The view refers to the carry-over's own string and must not outlive it.
std::string_view playerFSM::skinWeapon() const {
    const save* c = carried_.get();
    return c ? std::string_view(c->player_itemList11) : std::string_view();
}

std::string_view playerFSM::attackAnimation() const {
    // Only the far reach of exactly 3.0f, as holdWeapon() sets it, picks a bow or staff clip; any
    // other value plays the close attack.
    if (parameter.attackArea != 3.0f) return "attack";
    if (const Weaponsinfo* w = equippedWeapon())
        return w->Wtype == Wtype::Bow ? "attackbow" : "attackfashi";
    // With no equipped weapon the skin decides, and an empty skin weapon falls to the bow clip.
    return skinWeapon() == "Ward_1" ? "attackfashi" : "attackbow";
}

}  // namespace leaf
