// The enemy's state machine: waiting, chasing the hero's point, attacking until frozen, the
// trigger that sets its target, the level tag and the animator pace.
#include "game/combat/arrowcontrol.h"
#include "tests/game/combat_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::StateType;

// The three enemies share one spot and differ only in target and freeze, so any difference in
// state comes from those two.
TEST_F(CombatEnemyTest, IdleChasesOnlyATargetWhileNotFrozen) {
    EnemyParts idle = enemy(1000, {3, 0, 0});
    EnemyParts chasing = enemy(1000, {3, 0, 0});
    EnemyParts frozen = enemy(1000, {3, 0, 0});
    // The first frame runs before targets are given, which shows that a new machine rests in Idle.
    tick();
    ASSERT_EQ(chasing.fsm->currentType(), StateType::Idle);
    chasing.fsm->parameter.target = hero->handle();
    frozen.fsm->parameter.target = hero->handle();
    // The freeze is applied after the target, so the frozen enemy has a reason to chase and is
    // held back by its timer alone.
    frozen.fsm->bingskill();

    tick();

    EXPECT_EQ(idle.fsm->currentType(), StateType::Idle);
    EXPECT_EQ(clipOf(*idle.fsm), "idle");
    EXPECT_EQ(chasing.fsm->currentType(), StateType::Chase);
    EXPECT_EQ(clipOf(*chasing.fsm), "run");
    EXPECT_EQ(frozen.fsm->currentType(), StateType::Idle);
    EXPECT_FLOAT_EQ(frozen.fsm->parameter.noattacktime, 5 - kFrame) << "counts down in Idle";
    EXPECT_TRUE(frozen.bing->activeSelf());
}

struct ChaseCase {
    const char* name;
    int multiplier;
    float chaseSpeed;
};

class EnemyChase : public CombatEnemyTest, public ::testing::WithParamInterface<ChaseCase> {};

// Hero and enemy share y = -2, so the whole step falls on x and y must not change.
TEST_P(EnemyChase, MovesTheRootTowardTheHeroAtFourTimesChaseSpeed) {
    heroRoot->transform.localPosition = {-1, -2, 0};
    run->Multiplier = GetParam().multiplier;
    EnemyParts e = enemy(1000, {3, -2, 0});
    e.fsm->parameter.chaseSpeed = GetParam().chaseSpeed;
    e.fsm->parameter.target = hero->handle();
    // This frame only brings the machine into Chase; x is read after it, so the measured step
    // belongs to a single frame of chasing.
    tick();
    ASSERT_EQ(e.fsm->currentType(), StateType::Chase);
    float x = e.root->position().x;

    tick();

    // For x3_faster this is 1.25 * 4 * 3 / 60 = 0.25 units, for x1 0.5 * 4 / 60, about 0.033.
    float step = GetParam().chaseSpeed * 4 * static_cast<float>(GetParam().multiplier) * kFrame;
    EXPECT_NEAR(e.root->position().x, x - step, 1e-5);
    EXPECT_FLOAT_EQ(e.root->position().y, -2);
    EXPECT_EQ(e.fsm->record().animator->speed, static_cast<float>(GetParam().multiplier));
}

INSTANTIATE_TEST_SUITE_P(Speeds, EnemyChase,
                         ::testing::Values(ChaseCase{"x1", 1, 0.5f}, ChaseCase{"x2", 2, 0.5f},
                                           ChaseCase{"x3_faster", 3, 1.25f}),
                         leafroad_test::CaseName());

// A full step would be 4 / 60, about 0.067, and would carry the enemy from 0.25 past the goal at
// 0.2. The move must stop on the goal, which is why the position is compared exactly. The hero's
// collider of radius 0.3 on the searched layer is what the attack circle finds.
TEST_F(CombatEnemyTest, ChaseLandsBesideTheHeroAndAttacksWhenTheCircleFindsIt) {
    EnemyParts e = enemy(1000, {0.25f, 0, 0});
    e.fsm->parameter.chaseSpeed = 1;
    e.fsm->parameter.target = hero->handle();
    tick();
    ASSERT_EQ(e.fsm->currentType(), StateType::Chase);

    tick();

    EXPECT_EQ(e.root->position(), (engine::Vec3{0.2f, 0, 0})) << "the hero's x + 0.2, no further";
    EXPECT_EQ(e.fsm->currentType(), StateType::Attack);
    EXPECT_EQ(clipOf(*e.fsm), "attack");
    EXPECT_FALSE(e.walker->move);
}

TEST_F(CombatEnemyTest, ChaseWithoutTargetReturnsToIdle) {
    EnemyParts e = enemy(1000, {3, 0, 0});
    e.fsm->parameter.target = hero->handle();
    tick();
    // An empty handle stands for a lost hero; Chase must give up in the next frame without reading
    // a position from it.
    e.fsm->parameter.target = engine::ObjectHandle();

    tick();

    EXPECT_EQ(e.fsm->currentType(), StateType::Idle);
}

TEST_F(CombatEnemyTest, AttackOutlastsTheHeroLeavingAndEndsOnlyWhenFrozen) {
    EnemyParts e = enemy(1000, {0.1f, 0, 0});
    e.fsm->parameter.target = hero->handle();
    // Two frames are needed: one from Idle to Chase, one from Chase to Attack, as the enemy
    // already stands within reach.
    tick(2);
    ASSERT_EQ(e.fsm->currentType(), StateType::Attack);

    // Both reasons to attack are removed, the hero's nearness and the target, yet the state must
    // hold for five frames.
    heroRoot->transform.localPosition = {-5, 0, 0};
    e.fsm->parameter.target = engine::ObjectHandle();
    tick(5);
    EXPECT_EQ(e.fsm->currentType(), StateType::Attack);

    e.fsm->bingskill();
    tick();
    EXPECT_EQ(e.fsm->currentType(), StateType::Idle);
    // The log is compared by whole line, so the text must match exactly.
    EXPECT_TRUE(logged("noattacktime:5"));
    EXPECT_TRUE(e.bing->activeSelf());
}

// Health is written straight into the parameters, with no hit involved, so the machine's own tick
// has to notice the zero. The distances keep one enemy in Chase at 3 and bring another to Attack
// at 0.1.
TEST_F(CombatEnemyTest, ZeroHealthEndsInDeathFromAnyState) {
    EnemyParts idle = enemy(1000, {3, 0, 0});
    EnemyParts chasing = enemy(1000, {3, 0, 0});
    EnemyParts attacking = enemy(1000, {0.1f, 0, 0});
    chasing.fsm->parameter.target = attacking.fsm->parameter.target = hero->handle();
    tick(2);
    ASSERT_EQ(chasing.fsm->currentType(), StateType::Chase);
    ASSERT_EQ(attacking.fsm->currentType(), StateType::Attack);

    for (EnemyParts* e : {&idle, &chasing, &attacking}) e->fsm->parameter.health = 0;
    tick();

    for (EnemyParts* e : {&idle, &chasing, &attacking}) {
        EXPECT_EQ(e->fsm->currentType(), StateType::Death);
        EXPECT_EQ(clipOf(*e->fsm), "death");
    }
}

TEST_F(CombatEnemyTest, TriggerContactWithTheHeroSetsAndClearsTheTarget) {
    EnemyParts e = enemy(1000, {0.5f, 0, 0});
    // Enemies from the fixture carry no collider, so contact needs this one. Its radius 0.5 and
    // the hero's 0.3 add up to 0.8, more than the 0.5 between them; at -5 they no longer touch.
    e.fsm->gameObject().add<engine::Collider>().radius = 0.5f;
    tick();
    EXPECT_EQ(e.fsm->parameter.target, hero->gameObject().handle());

    heroRoot->transform.localPosition = {-5, 0, 0};
    tick();
    EXPECT_FALSE(e.fsm->parameter.target);
}

// The text is the whole expected label; "template" means the label must stay as it was made.
struct TagCase {
    const char* name;
    int32_t human;
    const char* text;
};

class EnemyLevelTag : public CombatEnemyTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(EnemyLevelTag, NamesTheHerosLevelAndTheEnemyClass) {
    // The 7 is set on the hero alone, so seeing it in the label proves whose level is shown.
    hero->parameter.lv = 7;
    EnemyParts e = enemy(1000);
    engine::GameObject& tag = world.create("LV", e.root);
    tag.add<engine::WorldText>().text = "template";
    e.fsm->LVshow = tag.handle();
    e.fsm->human = GetParam().human;

    tick();

    EXPECT_EQ(tag.get<engine::WorldText>()->text, GetParam().text);
}

// Classes 0 to 5 have names; 6 and -1 check both sides of that range, where the text is left
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Classes, EnemyLevelTag,
    ::testing::Values(TagCase{"mage", 0, "LV7 法师"}, TagCase{"archer", 1, "LV7 弓箭手"},
                      TagCase{"priest", 2, "LV7 牧师"}, TagCase{"warlock", 3, "LV7 术士"},
                      TagCase{"warrior", 4, "LV7 战士"}, TagCase{"boss", 5, "LV7 BOSS"},
                      TagCase{"past_the_classes", 6, "template"},
                      TagCase{"negative", -1, "template"}),
    leafroad_test::CaseName());

TEST_F(CombatEnemyTest, ArrowEventShootsTheEnemysAttackFromAboveIt) {
    EnemyParts e = enemy(1000, {2, -2, 0});
    // 321 differs from the fixture's 40, so the arrow's damage can only have come from this
    // enemy's current attack.
    e.fsm->parameter.attack = 321;
    e.fsm->arrow = std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{
        "arrow", [](engine::GameObject& o) { o.add<leaf::arrowcontrol>(); }});
    tick();

    // No frame follows the message, so the arrow is checked where it was made, before its own tick
    // can move it.
    EXPECT_TRUE(e.fsm->gameObject().sendMessage("arrowAttack"));

    engine::GameObject* shot = first("arrow(Clone)");
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->position().y, -2 + 0.35f, 1e-6);
    EXPECT_FLOAT_EQ(shot->position().x, 2);
    EXPECT_FLOAT_EQ(shot->transform.localEuler.z, 134.12f);
    auto* a = shot->get<leaf::arrowcontrol>();
    EXPECT_EQ(a->damage, 321);
    // The arrow's father is the object that holds the machine, not the enemy's root.
    EXPECT_EQ(a->father, e.fsm->gameObject().handle());
}

// Only the z angle is reset; x and y keep their 10 and 20, so a turn about those axes survives.
TEST_F(CombatEnemyTest, TurnsUprightEveryFrame) {
    EnemyParts e = enemy(1000);
    e.fsm->gameObject().transform.localEuler = {10, 20, 30};

    tick();

    EXPECT_EQ(e.fsm->gameObject().transform.localEuler, (engine::Vec3{10, 20, 0}));
}

}  // namespace
}  // namespace leafroad_test
