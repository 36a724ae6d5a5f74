// The fights of the real run scene: every fighter template carries the parts the combat rules
// find by name, tag, layer and depth; weapons and bird shots land as their rules mean; and a new
// run is fought out from the talent pick through the boss of level 9 with nothing but the fights
// ending its waves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/run/combat_kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/BossAttack.h"
#include "game/combat/BossFSM.h"
#include "game/combat/Bossmove.h"
#include "game/combat/FSM.h"
#include "game/combat/arrowcontrol.h"
#include "game/combat/biredattack.h"
#include "game/combat/blueattack.h"
#include "game/combat/bluebiredattack.h"
#include "game/combat/emptyattackcontrol.h"
#include "game/combat/emptymove.h"
#include "game/combat/floating_number.h"
#include "game/combat/hit_targets.h"
#include "game/combat/playerattackcontrol.h"
#include "game/run/PlayerSave.h"
#include "game/run/shopcontrol.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr engine::Vec3 kAside{1.5f, -2.0f, 0};  // right of the hero, out of its reach

class RunFight : public ::testing::Test {
protected:
    void SetUp() override {
        scene.load();
        kit = &content::combatKit(scene.world);
    }

    engine::World& world() { return scene.world; }
    leaf::playerFSM& hero() { return scene.hero(); }
    leaf::gamecontrol& run() { return scene.run(); }
    int heroLayer() const { return kit->tuning->hero.layer; }
    int enemyLayer() const { return kit->tuning->boss.layer; }

    void tick(int frames) {
        for (int i = 0; i < frames; ++i) world().tick();
    }

    RunSceneWorld scene;
    const content::CombatKit* kit = nullptr;
};

struct ColliderCount {
    int triggers = 0;
    int solids = 0;
};

ColliderCount collidersOn(const engine::GameObject& obj) {
    ColliderCount n;
    obj.forEachComponent([&](engine::Component& c) {
        if (auto* col = dynamic_cast<engine::Collider*>(&c))
            ++(col->isTrigger ? n.triggers : n.solids);
    });
    return n;
}

// The first object below `root` that carries T.
template <class T>
engine::GameObject* findCarrier(engine::GameObject& root) {
    T* found = root.getInChildren<T>();
    return found ? &found->gameObject() : nullptr;
}

void expectStates(const engine::GameObject& unit, std::initializer_list<std::string_view> states) {
    const auto* animator = unit.get<engine::Animator>();
    ASSERT_NE(animator, nullptr) << unit.name();
    ASSERT_NE(animator->controller, nullptr) << unit.name();
    for (std::string_view s : states)
        EXPECT_TRUE(animator->controller->states.count(s)) << unit.name() << " lacks " << s;
}

// A unit the hero's reach and the enemies' hits find: a solid body for the birds' shots and a
// trigger of the same size, tagged "empty" on the enemy layer.
void expectEnemyBody(const engine::GameObject& unit, int enemyLayer, int heroLayer,
                     const leaf::UnitMachine& machine, const leaf::Parameter& p) {
    EXPECT_EQ(unit.tag, "empty");
    EXPECT_EQ(unit.layer, enemyLayer);
    ColliderCount n = collidersOn(unit);
    EXPECT_EQ(n.triggers, 1);
    EXPECT_EQ(n.solids, 1);
    EXPECT_NE(p.targetLayer & (1u << heroLayer), 0u);
    ASSERT_TRUE(machine.LVshow);
    EXPECT_NE(machine.LVshow->get<engine::WorldText>(), nullptr);
    EXPECT_TRUE(machine.blood);
    EXPECT_TRUE(machine.floatpoint);
    EXPECT_TRUE(machine.skill3Lightning);
    engine::GameObject* bing = unit.findChild("bing");
    ASSERT_NE(bing, nullptr);
    EXPECT_FALSE(bing->activeSelf());
}

// A melee weapon hangs `depth` levels below its owner and strikes only when a swing turns it on.
template <class Weapon>
void expectWeaponAt(engine::GameObject& owner, int depth) {
    engine::GameObject* weapon = findCarrier<Weapon>(owner);
    ASSERT_NE(weapon, nullptr) << owner.name();
    EXPECT_EQ(leaf::ancestor(*weapon, depth), &owner);
    const auto* c = weapon->get<engine::Collider>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger);
    EXPECT_FALSE(c->enabled);
}

TEST_F(RunFight, EnemyTemplatesCarryWhatTheRulesFind) {
    ASSERT_EQ(run().emptyobjects.size(), kit->tuning->enemies.size());
    for (const content::UnitTuning& kind : kit->tuning->enemies) {
        SCOPED_TRACE(kind.templateName);
        engine::GameObject& root =
            world().instantiate(run().emptyobjects.at(kind.templateName), kAside);
        EXPECT_EQ(root.tag, "empty");
        auto* walk = root.get<leaf::emptymove>();
        ASSERT_NE(walk, nullptr);
        EXPECT_EQ(walk->chaseSpeed, kind.walkSpeed);
        ASSERT_TRUE(walk->box);
        EXPECT_EQ(walk->box->name, "box");
        engine::GameObject* unit = root.findChild("UnitRoot");
        ASSERT_NE(unit, nullptr);
        auto* fsm = unit->get<leaf::FSM>();
        ASSERT_NE(fsm, nullptr);
        expectEnemyBody(*unit, enemyLayer(), heroLayer(), *fsm, fsm->parameter);
        expectStates(*unit, {"idle", "run", "attack", "death"});
        if (kind.ranged) {
            ASSERT_TRUE(fsm->arrow);
            engine::GameObject& shot = world().instantiate(fsm->arrow, kAside);
            EXPECT_NE(shot.get<leaf::arrowcontrol>(), nullptr);
            EXPECT_EQ(collidersOn(shot).triggers, 1);
            EXPECT_EQ(findCarrier<leaf::emptyattackcontrol>(root), nullptr);
        } else {
            expectWeaponAt<leaf::emptyattackcontrol>(*unit, 8);
        }
    }
}

TEST_F(RunFight, TheBossCarriesItsMachineWalkWeaponAndChest) {
    engine::GameObject& boss = world().instantiate(run().Boss, kAside, {0, -180, 0});
    auto* machine = boss.get<leaf::BossFSM>();
    ASSERT_NE(machine, nullptr);
    auto* walk = boss.get<leaf::Bossmove>();
    ASSERT_NE(walk, nullptr);
    EXPECT_GT(walk->chaseSpeed, 0);
    ASSERT_TRUE(walk->box);
    EXPECT_EQ(walk->box->name, "BossBox");
    expectEnemyBody(boss, enemyLayer(), heroLayer(), *machine, machine->parameter);
    expectStates(boss, {"idle", "Rogue_run_01", "Rogue_attack_01", "Rogue_death_01"});
    expectWeaponAt<leaf::BossAttack>(boss, 6);
}

TEST_F(RunFight, TheHeroCarriesItsMachineShotsAndBirds) {
    engine::GameObject& unit = hero().gameObject();
    EXPECT_EQ(unit.tag, "player");
    EXPECT_EQ(unit.layer, heroLayer());
    EXPECT_EQ(collidersOn(unit).triggers, 1);
    EXPECT_EQ(collidersOn(unit).solids, 0);
    EXPECT_NE(hero().parameter.targetLayer & (1u << enemyLayer()), 0u);
    expectStates(unit, {"run", "idle", "attack", "attackbow", "attackfashi", "dead"});
    EXPECT_NE(unit.findChild("Root")->get<engine::CharacterUnit>(), nullptr);
    EXPECT_NE(unit.findChild("attackarea"), nullptr);
    ASSERT_TRUE(hero().weapons);
    EXPECT_NE(hero().weapons->get<engine::SpriteRenderer>(), nullptr);
    ASSERT_TRUE(hero().Lvshow);
    EXPECT_EQ(hero().Lvshow->get<engine::WorldText>()->text, "LV1");
    ASSERT_TRUE(hero().blood);
    EXPECT_EQ(hero().bloodLength(), 1.0f);

    for (const engine::TemplateRef* shot : {&hero().arrow, &hero().arrow2, &hero().arrow3}) {
        ASSERT_TRUE(*shot);
        engine::GameObject& copy = world().instantiate(*shot, kAside);
        EXPECT_NE(copy.get<leaf::playerattackcontrol>(), nullptr) << (*shot)->name;
        EXPECT_EQ(collidersOn(copy).triggers, 1) << (*shot)->name;
    }
    engine::GameObject* number =
        leaf::spawnFloatingNumber(world(), hero().floatpoint, kAside, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_NE(number->children().front()->get<engine::WorldText>(), nullptr);

    auto* restore = unit.get<leaf::PlayerSave>();
    ASSERT_TRUE(restore->birde_red);
    ASSERT_TRUE(restore->birde_blue);
    EXPECT_EQ(restore->birde_red->name, "B1 Red Sheet_0 Variant");
    EXPECT_EQ(restore->birde_blue->name, "Bird 2 Blue_0 Variant");
    engine::GameObject& red = world().instantiate(restore->birde_red, kAside);
    engine::GameObject& blue = world().instantiate(restore->birde_blue, kAside);
    ASSERT_NE(red.get<leaf::biredattack>(), nullptr);
    ASSERT_NE(blue.get<leaf::bluebiredattack>(), nullptr);
    engine::GameObject& redShot =
        world().instantiate(red.get<leaf::biredattack>()->attackbox, kAside);
    engine::GameObject& blueShot =
        world().instantiate(blue.get<leaf::bluebiredattack>()->attackbox, kAside);
    EXPECT_NE(redShot.get<leaf::playerattackcontrol>(), nullptr);
    EXPECT_NE(blueShot.get<leaf::blueattack>(), nullptr);
    // Solid: the bird's own damage is the solid contact's.
    EXPECT_EQ(collidersOn(redShot).solids, 1);
    EXPECT_EQ(collidersOn(blueShot).solids, 1);
}

// A bird's shot meets an enemy's solid body and its trigger of the same size in one step; the
// bird's damage, not the hero's hit, must be what lands.
TEST_F(RunFight, BirdShotsDealTheBirdsDamage) {
    struct Case {
        const char* bird;
        bool red;
    };
    for (const Case& c : {Case{"red", true}, Case{"blue", false}}) {
        SCOPED_TRACE(c.bird);
        engine::GameObject& root =
            world().instantiate(run().emptyobjects.at("enemy_skeleton"), kAside);
        auto* enemy = root.findChild("UnitRoot")->get<leaf::FSM>();
        enemy->parameter.health = enemy->parameter.maxhealth = 100000;
        tick(10);                      // past the first 0.1 seconds, in which an enemy ignores hits
        world().random().script({5});  // the blue shot's freeze roll: no freeze
        const int32_t before = enemy->parameter.health;
        const engine::Vec3 at = root.findChild("UnitRoot")->position() + engine::Vec3{0, 0.5f, 0};
        engine::GameObject& bird =
            world().instantiate(c.red ? kit->redBird : kit->blueBird, kAside);
        engine::TemplateRef shot = c.red ? bird.get<leaf::biredattack>()->attackbox
                                         : bird.get<leaf::bluebiredattack>()->attackbox;
        world().destroy(bird);
        engine::GameObject& fired = world().instantiate(shot, at);
        if (c.red)
            fired.get<leaf::playerattackcontrol>()->boxattack = 1234;
        else
            fired.get<leaf::blueattack>()->boxattack = 1234;
        tick(2);
        EXPECT_EQ(before - enemy->parameter.health, 1234);
        world().destroy(root);
        tick(1);
    }
}

// The weapon is switched on for a moment of each swing, so each swing begins one contact; an
// archer's clip looses one arrow a swing. The hero here never strikes back, so the enemy keeps
// swinging at it.
TEST_F(RunFight, EnemiesStrikeOncePerSwing) {
    constexpr int kSwings = 5;
    hero().parameter.targetLayer = 0;
    for (const content::UnitTuning& kind : kit->tuning->enemies) {
        SCOPED_TRACE(kind.templateName);
        engine::GameObject& root =
            world().instantiate(run().emptyobjects.at(kind.templateName),
                                hero().gameObject().position() + engine::Vec3{0.8f, 0, 0});
        engine::GameObject& unit = *root.findChild("UnitRoot");
        auto* fsm = unit.get<leaf::FSM>();
        int waited = 0;
        while (fsm->currentType() != leaf::StateType::Attack && waited++ < 600) tick(1);
        ASSERT_EQ(fsm->currentType(), leaf::StateType::Attack);
        const float swing = kit->controller(kind.controller)->states.at("attack").length;
        world().log().clearCaptured();
        tick(static_cast<int>(kSwings * swing * 60));
        const auto& lines = world().log().captured();
        const auto hits = std::count(lines.begin(), lines.end(), "hurt to player");
        EXPECT_GE(hits, kSwings - 1);
        EXPECT_LE(hits, kSwings);
        world().destroy(root);
        tick(1);
    }
}

// A floating number rises from where it is placed, fades and removes itself; a dodge reads in a
// colour of its own.
TEST_F(RunFight, FloatingNumbersRiseFadeAndGo) {
    const content::FloatTuning& t = kit->tuning->combat.floatNumber;
    for (const std::string text : {"-12", "miss"}) {
        SCOPED_TRACE(text);
        engine::GameObject* number =
            leaf::spawnFloatingNumber(world(), hero().floatpoint, kAside, &text);
        const engine::ObjectHandle handle = number->handle();
        const auto* label = number->children().front()->get<engine::WorldText>();
        tick(static_cast<int>(t.life * 30));
        ASSERT_TRUE(handle);
        EXPECT_GT(number->position().y, kAside.y);
        EXPECT_GT(label->color.a, 0.0f);
        EXPECT_LT(label->color.a, 1.0f);
        EXPECT_EQ(label->color.r, text == "miss" ? t.missColor.r : t.color.r);
        tick(static_cast<int>(t.life * 30) + 2);
        EXPECT_FALSE(handle);
    }
}

// Where the run stands, for a failure message.
std::string progress(leaf::gamecontrol& run, leaf::playerFSM& hero, int kills) {
    return "LvNumber " + std::to_string(run.LvNumber) + ", EmptyNum " +
           std::to_string(run.EmptyNum) + ", nowempty " + std::to_string(run.nowempty) +
           ", kills " + std::to_string(kills) + ", hero health " +
           std::to_string(hero.parameter.health) + "/" + std::to_string(hero.parameter.maxhealth) +
           ", hero moving " + (hero.parameter.move ? "yes" : "no");
}

TEST_F(RunFight, ANewRunIsFoughtThroughTheBossOfLevelNine) {
    constexpr int kMinutes = 60, kTicksAMinute = 600;
    constexpr engine::Vec3 kBossChestAt{1.5f, -2.0f, 0};
    run().startgame = true;  // as the talent pick does

    std::set<uint64_t> dead;  // enemy roots seen removed by their own death
    int64_t healthAtBoss = -1, lowestInBossFight = 0;
    engine::GameObject* chest = nullptr;
    for (int i = 0; i < kMinutes * kTicksAMinute && !chest; ++i) {
        world().tick();
        world().log().clearCaptured();
        world().forEachObject([&](engine::GameObject& o) {
            if (auto* walk = o.get<leaf::emptymove>(); walk && walk->isdead == 1)
                dead.insert(o.serial());
        });
        if (scene.shopShown()) world().find("shop(Clone)")->get<leaf::shopcontrol>()->ShopBuyEnd();
        const leaf::playerParameter& p = hero().parameter;
        ASSERT_GT(p.health, 0) << "the hero died: " << progress(run(), hero(), int(dead.size()));
        ASSERT_LE(p.health, p.maxhealth);
        if (world().find("boss(Clone)")) {
            if (healthAtBoss < 0) healthAtBoss = lowestInBossFight = p.health;
            lowestInBossFight = std::min(lowestInBossFight, p.health);
        }
        chest = world().find("BossBox(Clone)");
    }
    ASSERT_NE(chest, nullptr) << "no boss chest after " << kMinutes
                              << " minutes: " << progress(run(), hero(), int(dead.size()));

    // Levels 1 to 8 send 1 + 2 + ... + 8 enemies; the boss of level 9 holds the loop at its chest.
    EXPECT_EQ(dead.size(), 36u);
    EXPECT_EQ(run().LvNumber, 10);
    EXPECT_EQ(run().EmptyNum, 1);
    EXPECT_EQ(chest->position(), kBossChestAt);
    EXPECT_LT(lowestInBossFight, healthAtBoss) << "the boss never hurt the hero";
    EXPECT_GT(hero().parameter.boxnumber, 0) << "no dropped chest reached the hero";
    EXPECT_EQ(hero().parameter.lv, 9);

    // The hero walks on to the chest, which opens the boss reward and holds the run.
    const engine::ObjectHandle boxHandle = chest->handle();
    for (int i = 0; i < 10 * kTicksAMinute && boxHandle; ++i) world().tick();
    EXPECT_FALSE(boxHandle) << "the boss chest never reached the hero";
    EXPECT_TRUE(run().pausegame);
    EXPECT_TRUE(run().Bossresult->activeSelf());
}

}  // namespace
}  // namespace leafroad_test
