// Building the enemy and boss templates from the designer's numbers and the world's combat kit.
#include "content/run/templates.h"

#include <array>
#include <span>
#include <string_view>

#include "content/run/combat_hitbox.h"
#include "content/run/combat_kit.h"
#include "content/run/combat_parts.h"
#include "content/run/combat_pose.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/combat/BossAttack.h"
#include "game/combat/BossFSM.h"
#include "game/combat/Bossmove.h"
#include "game/combat/FSM.h"
#include "game/combat/emptyattackcontrol.h"
#include "game/combat/emptymove.h"
#include "game/data/scene_paths.h"

namespace content {

namespace {

constexpr const char* kEnemyTag = "empty";

// The joints from the unit down to its weapon, which the hit box rules find by depth; the weapon
// swings about the joint at `swing`.
struct Rig {
    std::span<const std::string_view> joints;
    size_t swing;
};
constexpr std::array<std::string_view, 8> kEnemyJoints{"Root",       "Hips",  "Spine",  "Chest",
                                                       "Shoulder_R", "Arm_R", "Hand_R", "Weapon"};
constexpr std::array<std::string_view, 6> kBossJoints{"Root",       "Spine",  "Chest",
                                                      "Shoulder_R", "Hand_R", "Weapon"};
constexpr Rig kEnemyRig{kEnemyJoints, 4};
constexpr Rig kBossRig{kBossJoints, 3};

struct Built {
    engine::GameObject* body;
    engine::GameObject* swing;
    engine::GameObject* weapon;
};

// The shoulder stands this share of the way from the body to the hit box, so that the weapon
// swings in an arc about it and comes to rest on the hit box point.
constexpr float kShoulderShare = 0.3f;

// The picture sits on the rig's first joint and the weapon on its last, at the hit box point.
Built buildRig(engine::GameObject& unit, const UnitTuning& t, const Rig& rig) {
    Built b{};
    engine::GameObject* parent = &unit;
    for (size_t i = 0; i < rig.joints.size(); ++i) {
        engine::Vec3 at;
        if (i == 0) at.y = t.bodyY;
        if (i == rig.swing) at = {kShoulderShare * t.hitBox.x, t.hitBox.y - t.bodyY, 0};
        if (i + 1 == rig.joints.size()) at.x = (1 - kShoulderShare) * t.hitBox.x;
        parent = &addChild(*parent, std::string(rig.joints[i]), at.x, at.y);
        if (i == rig.swing) b.swing = parent;
    }
    b.body = unit.findChild(rig.joints[0]);
    b.weapon = parent;
    addSprite(*b.body, t.look.sprite, t.look.pixelsPerUnit, t.look.order);
    if (!t.weapon.sprite.empty())
        addSprite(*b.weapon, t.weapon.sprite, t.weapon.pixelsPerUnit, t.weapon.order);
    return b;
}

// The solid body comes first: a bird's solid shot meets it before the trigger of the same size,
// so its contact is the solid one that deals the bird's damage.
void addBody(engine::GameObject& unit, const UnitTuning& t) {
    unit.tag = kEnemyTag;
    unit.layer = t.layer;
    for (bool trigger : {false, true}) {
        auto& c = unit.add<engine::Collider>();
        c.radius = t.colliderRadius;
        c.offset = {0, t.colliderOffsetY, 0};
        c.isTrigger = trigger;
    }
}

// The weapon strikes only while the attack clip has it switched on.
template <class Weapon>
void arm(engine::GameObject& unit, engine::GameObject& weapon, const UnitTuning& t) {
    auto& hit = weapon.add<engine::Collider>();
    hit.radius = t.hitBoxRadius;
    hit.enabled = false;
    weapon.add<Weapon>();
    unit.add<HitBoxSwitch>().hitBox = weapon.ref<engine::Collider>();
}

// Everything an enemy's UnitRoot and the boss share. `forward` is the unit's facing in its own
// frame: -1 for an enemy, +1 for the boss, whose spawn turn mirrors it toward the hero.
template <class Machine, class Weapon>
Machine& buildFighter(engine::GameObject& unit, const UnitTuning& t, const CombatKit& kit,
                      const Rig& rig, float forward) {
    const CombatTuning& c = kit.tuning->combat;
    addBody(unit, t);
    auto& m = unit.add<Machine>();
    m.human = t.human;
    m.floatpoint = kit.floatpoint;
    m.skill3Lightning = kit.lightning;
    if (t.ranged) m.arrow = kit.enemyArrow;
    leaf::Parameter& p = m.parameter;
    p.attack = t.attack;
    p.health = t.health;
    p.maxhealth = t.health;
    p.chaseSpeed = t.chaseSpeed;
    p.targetLayer = t.targetLayer;
    p.attackArea = t.attackArea;
    p.attackpoint = addChild(unit, "attackpoint", t.attackPoint.x, t.attackPoint.y).handle();
    addAnimator(unit, kit.controller(t.controller), t.look.sprite);

    Overhead over = addOverhead(unit, t.overheadY, c.levelText, c.unitBar, forward > 0);
    m.LVshow = over.level;
    m.blood = over.bar;
    engine::GameObject& frozen = addFrozenLook(unit, c.freeze);
    Built rigged = buildRig(unit, t, rig);
    if (!t.ranged) arm<Weapon>(unit, *rigged.weapon, t);

    auto& pose = unit.add<UnitPose>();
    pose.body = rigged.body->handle();
    pose.swing = rigged.swing->handle();
    pose.frozen = frozen.handle();
    pose.facing = forward;
    pose.tuning = c.pose;
    pose.clips = unitClips(Machine::kKind.clips.idle, Machine::kKind.clips.run,
                           Machine::kKind.clips.attack, Machine::kKind.clips.death);
    return m;
}

}  // namespace

engine::TemplateRef enemyTemplate(const UnitTuning& unit) {
    return makeTemplate(unit.templateName, [unit](engine::GameObject& root) {
        const CombatKit& kit = combatKit(root.world());
        root.tag = kEnemyTag;
        auto& walk = root.add<leaf::emptymove>();
        walk.chaseSpeed = unit.walkSpeed;
        walk.box = kit.chest;
        engine::GameObject& body =
            root.world().create(std::string(leaf::scenepath::kUnitBody), &root);
        buildFighter<leaf::FSM, leaf::emptyattackcontrol>(body, unit, kit, kEnemyRig, -1);
    });
}

engine::TemplateRef bossTemplate(const UnitTuning& unit) {
    return makeTemplate(unit.templateName, [unit](engine::GameObject& root) {
        const CombatKit& kit = combatKit(root.world());
        buildFighter<leaf::BossFSM, leaf::BossAttack>(root, unit, kit, kBossRig, 1);
        auto& walk = root.add<leaf::Bossmove>();
        walk.chaseSpeed = unit.walkSpeed;
        walk.box = kit.bossChest;
    });
}

}  // namespace content
