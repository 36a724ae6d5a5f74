// Building the hero from the designer's numbers and the world's combat kit.
#include "content/run/hero.h"

#include "content/run/combat_kit.h"
#include "content/run/combat_parts.h"
#include "content/run/combat_pose.h"
#include "content/run/combat_spark.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/hero_panel.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"
#include "game/run/PlayerSave.h"

namespace content {

namespace {

// Assembles the hero as a small tree of objects and returns its root. The behaviours sit on the
// unit body child, while the layered picture, hand, weapon, reach point and pet hang below it as
// objects of their own. The state machine, the spark and the pose reach those objects by handle,
// so each one is made before its handle is stored. Numbers come from the tuning, the shot, bird
// and spark templates from the combat kit, and page handles from the canvas, which therefore has
// to be built first.
constexpr const char* kHeroTag = "player";
// The weapon in the hand is drawn by the object `weapons`, which swings; the layered picture's
// own hand slot is kept clear so that the weapon is not drawn twice.
constexpr int kHandSlot = 11;
// The held picture's grip rests on the hand, its blade above and ahead of it.
constexpr float kGripX = 0.08f, kGripY = 0.16f;

void fillStats(leaf::playerParameter& p, const HeroTuning& t) {
    p.attack = t.attack;
    p.maxhealth = t.maxhealth;
    // Health is filled from maxhealth too, so a maxhealth of 300 starts the hero at 300 of 300.
    // Parameters not set here, such as lv, keep their defaults.
    p.health = t.maxhealth;
    p.attackspeed = t.attackspeed;
    p.Defensive = t.defensive;
    p.reply = t.reply;
    p.miss = t.miss;
    p.vampire = t.vampire;
    p.attackArea = t.attackArea;
    p.targetLayer = t.targetLayer;
    p.movespeed = t.movespeed;
    p.chaseSpeed = t.chaseSpeed;
}

// Gives UnitPose a role for each clip name; the three attack clips share Strike, so they are posed
// alike.
std::vector<PoseClip> heroClips() {
    return {{"run", PoseRole::Move},           {"idle", PoseRole::Stand},
            {"attack", PoseRole::Strike},      {"attackbow", PoseRole::Strike},
            {"attackfashi", PoseRole::Strike}, {"dead", PoseRole::Fall}};
}

}  // namespace

void dressDefaultHero(engine::CharacterUnit& unit, const HeroTuning& t) {
    unit.body = t.body;
    unit.pixelsPerUnit = t.pixelsPerUnit;
    // Stops at the shorter of the two lists: three tuned pieces on a longer unit set slots 0 to 2
    // and leave the rest as they were, and surplus entries are ignored. The colours below follow
    // the same rule.
    for (size_t i = 0; i < t.cloth.size() && i < unit.cloth.size(); ++i) unit.cloth[i] = t.cloth[i];
    for (size_t i = 0; i < t.clothColor.size() && i < unit.clothColor.size(); ++i)
        unit.clothColor[i] = t.clothColor[i];
    unit.hair[0] = t.hair;
    unit.hairColor[0] = t.hairColor;
    unit.itemColor[kHandSlot].a = 0;
}

engine::GameObject& buildHero(engine::World& world, const RunTuning& tuning,
                              const leaf::shopitemManager& skills, const RunUi& ui) {
    const CombatKit& kit = combatKit(world);
    const HeroTuning& t = tuning.hero;
    const CombatTuning& c = tuning.combat;

    engine::GameObject& hero = world.create(std::string(leaf::scenepath::kHeroRoot));
    hero.tag = kHeroTag;
    hero.layer = t.layer;
    hero.transform.localPosition = {t.position.x, t.position.y, 0};

    engine::GameObject& unitRoot = world.create(std::string(leaf::scenepath::kUnitBody), &hero);
    unitRoot.tag = kHeroTag;
    unitRoot.layer = t.layer;
    auto& trigger = unitRoot.add<engine::Collider>();
    trigger.radius = t.colliderRadius;
    trigger.offset = {0, t.colliderOffsetY, 0};

    auto& fsm = unitRoot.add<leaf::playerFSM>();
    fsm.skills = skills.dataArray;
    fillStats(fsm.parameter, t);
    fsm.floatpoint = kit.floatpoint;
    fsm.arrow = kit.arrow;
    fsm.arrow2 = kit.arrow2;
    fsm.arrow3 = kit.arrow3;

    // The panel ticks after the machine, so that it shows the stats as the frame left them.
    unitRoot.add<leaf::HeroPanel>();

    auto& restore = unitRoot.add<leaf::PlayerSave>();
    restore.equipment = ui.equipment;
    restore.tianfu = ui.tianfu;
    restore.Lv = ui.transitLabel;
    restore.next = ui.next;
    restore.birde_red = kit.redBird;
    restore.birde_blue = kit.blueBird;

    addAnimator(unitRoot, kit.controller(t.controller), t.body);

    engine::GameObject& look =
        addChild(unitRoot, std::string(leaf::scenepath::kCharacterLook), 0, 0);
    auto& unit = look.add<engine::CharacterUnit>();
    dressDefaultHero(unit, t);
    engine::GameObject& hand = addChild(look, "Hand", t.hand.x, t.hand.y);
    // As a child of the hand, which the pose takes as its swing object, the weapon follows each
    // swing, and the grip offset is measured from the hand.
    engine::GameObject& held = addChild(hand, "weapons", kGripX, kGripY);
    addSprite(held, t.weapon.sprite, t.weapon.pixelsPerUnit, t.weapon.order);
    fsm.weapons = held.handle();

    engine::GameObject& reach = addChild(unitRoot, std::string(leaf::scenepath::kAttackPoint),
                                         t.attackPoint.x, t.attackPoint.y);
    auto& spark = unitRoot.add<SparkOnEvent>();
    // SparkOnEvent compares names exactly, so this has to match the event in the attack clip or no
    // burst appears.
    spark.event = "jinzhan";
    spark.spark = kit.spark;
    spark.at = reach.handle();
    Overhead over = addOverhead(unitRoot, t.overheadY, c.levelText, c.heroBar, false);
    fsm.Lvshow = over.level;
    fsm.blood = over.bar;

    engine::GameObject& pet = addChild(unitRoot, "pet", t.pet.x, t.pet.y);
    // Shares the draw order of the layered picture.
    addSprite(pet, "", t.petPixelsPerUnit, unit.order);
    pet.setActive(false);
    fsm.pet = pet.handle();

    auto& pose = unitRoot.add<UnitPose>();
    pose.body = look.handle();
    pose.swing = hand.handle();
    pose.tuning = c.pose;
    pose.clips = heroClips();
    return hero;
}

}  // namespace content
