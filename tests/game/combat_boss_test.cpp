// The boss machine: the 80 % rule at every difficulty without knock-back, its own clips, the
// melee window, and its death: one boss chest at the fixed point, removal 0.4 s later, the kill
// rewards without talent 8 and the wave counters left alone.
#include "tests/game/combat_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::BossStateType;

// These tests hit, chase with and kill a boss built by the shared combat fixture, then read its
// health, state, clip, position and rewards. Direct hits go through behurt, which takes 80 % at
// the three difficulties tried and does nothing to a new boss, so tests of it first wait with
// pastHitWindow. Skill hits skip both rules and may push health below 0. Death is noticed on a
// later tick, so a test must tick after the fatal hit before it looks for the chest, the counters
// or the rewards.
struct BossHitCase {
    const char* name;
    int trouble;
    int32_t health;
    int damage;
    int32_t expected;
};

// A hit of 1000 on 5000 takes 800 and leaves 4200, whatever the difficulty. Damage of -1 stands
// for the whole health, but is cut to 80 % as well: 10000 loses 8000 and keeps 2000. A hit larger
// than the health stops at 0.
class BossBehurt : public CombatEnemyTest, public ::testing::WithParamInterface<BossHitCase> {};

TEST_P(BossBehurt, LosesEightyPercentAtEveryDifficultyWithoutKnockBack) {
    const BossHitCase& c = GetParam();
    BossParts b = boss(c.health);
    pastHitWindow();
    setTrouble(c.trouble);
    engine::Vec3 at = b.obj->position();

    b.fsm->behurt(c.damage);

    EXPECT_EQ(b.fsm->parameter.health, c.expected);
    EXPECT_EQ(b.obj->position(), at);
    // The bar is 2 wide at full health and shrinks in proportion: 4200 of 5000 gives 1.68.
    EXPECT_FLOAT_EQ(b.bar->transform.localScale.x,
                    2.0f * static_cast<float>(c.expected) / static_cast<float>(c.health));
}

INSTANTIATE_TEST_SUITE_P(Cases, BossBehurt,
                         ::testing::Values(BossHitCase{"normal", 1, 5000, 1000, 4200},
                                           BossHitCase{"hard", 2, 5000, 1000, 4200},
                                           BossHitCase{"hardest", 3, 5000, 1000, 4200},
                                           BossHitCase{"executedNormal", 1, 10000, -1, 2000},
                                           BossHitCase{"executedHard", 2, 10000, -1, 2000},
                                           BossHitCase{"executedHardest", 3, 10000, -1, 2000},
                                           BossHitCase{"overkillFloors", 1, 500, 1000, 0}),
                         leafroad_test::CaseName());

TEST_F(CombatEnemyTest, NewBossIgnoresBehurtButNotSkillDamage) {
    BossParts b = boss(1000);
    // Three frames leave the boss inside its hit window, so behurt is ignored while the skill hits
    // take 50 + 10 in full.
    tick(3);

    b.fsm->behurt(500);
    EXPECT_EQ(b.fsm->parameter.health, 1000);
    b.fsm->skill3behurt(50);
    b.fsm->skillbehurt(10);
    EXPECT_EQ(b.fsm->parameter.health, 940);
}

TEST_F(CombatEnemyTest, BossMeleeWindowGoesThroughItsOwnRule) {
    hero->parameter.attack = 1000;
    BossParts b = boss(10000, {0.5f, 0, 0});
    pastHitWindow();
    hero->jinzhanAttack = 1;

    tick(2);

    // The loss of 1600 is twice 80 % of the hero's attack of 1000, over the two frames ticked. The
    // unchanged x shows that melee does not push a boss either.
    EXPECT_EQ(b.fsm->parameter.health, 8400);
    EXPECT_EQ(b.obj->position().x, 0.5f);
}

// The states advance one per tick: the first tick picks up the target and chases, the second finds
// it within reach and attacks. Health of 0 then leads to Death even out of Attack.
TEST_F(CombatEnemyTest, BossPlaysItsOwnClipsAndStopsItsWalkToAttack) {
    BossParts b = boss(1000, {0.1f, 0, 0});
    b.fsm->parameter.target = hero->handle();
    tick();
    EXPECT_EQ(b.fsm->currentType(), BossStateType::Chase);
    EXPECT_EQ(clipOf(*b.fsm), "Rogue_run_01");

    tick();
    EXPECT_EQ(b.fsm->currentType(), BossStateType::Attack);
    EXPECT_EQ(clipOf(*b.fsm), "Rogue_attack_01");
    EXPECT_FALSE(b.walker->move);

    b.fsm->skill3behurt(1000);
    tick();
    EXPECT_EQ(b.fsm->currentType(), BossStateType::Death);
    EXPECT_EQ(clipOf(*b.fsm), "Rogue_death_01");
}

TEST_F(CombatEnemyTest, DeadBossLeavesExactlyOneChestAndGoesAfterAFewTenths) {
    BossParts b = boss(1000, {2, -2, 0});
    // The scripted draw is bait: it must still be there at the end, which shows that a boss's
    // chest does not depend on a roll.
    world.random().script({7});
    tick();
    b.fsm->skillbehurt(5000);

    tick(10);  // health stays below 0 all along
    // A second removal request, ten frames into the death, must neither drop another chest nor
    // restart the delay.
    b.walker->empty_Destroy(0.4f, *b.obj);

    EXPECT_EQ(count("bossbox(Clone)"), 1);
    // The chest's x is 1.5 although the boss died at 2, so it does not appear where the boss
    // stood.
    EXPECT_EQ(first("bossbox(Clone)")->position(), (engine::Vec3{1.5f, -2, 0}));
    EXPECT_EQ(run->nowempty, 5);
    EXPECT_EQ(run->EmptyNum, 5);
    EXPECT_EQ(world.random().scriptedLeft(), 1u) << "nothing is rolled";

    engine::ObjectHandle handle = b.obj->handle();
    // The delay of 0.4 s is 24 frames at 60 per second, so the checks at 22 and 26 frames bracket
    // it. A delay restarted by the second request would last until about frame 34.
    tick(12);  // 22 frames after the death
    EXPECT_TRUE(handle);
    tick(4);
    EXPECT_FALSE(handle);
    EXPECT_EQ(count("bossbox(Clone)"), 1);
}

TEST_F(CombatEnemyTest, BossKillRewardsLikeAnEnemyButFeedsNoDefenceTalent) {
    leaf::playerParameter& p = hero->parameter;
    p.killtoolsNumber = 1;
    p.killAddDefToolsNumber = 1;
    p.killReply = 5;
    p.maxhealth = 2000;
    p.health = 1000;
    p.Defensive = 3;
    // With 0.6 already gathered, one more 0.6 would make 1.2 and grant a point under the enemies'
    // rule. Both values staying put shows that a boss adds nothing.
    hero->Tianfu_adddef = 0.6f;
    hero->Tianfu_adddefT = 0.6f;
    run->addmaxhp = 1;
    // A boss built with health 0 dies on its first tick, so no hit is needed.
    boss(0);

    tick();

    EXPECT_EQ(p.killNumber[0], 1);
    EXPECT_EQ(p.killAddDefNumber[0], 1);
    // Healing is 5 % of the old maximum of 2000, which is 100; taken from the raised 2020 it would
    // be 101.
    EXPECT_EQ(p.health, 1100);
    EXPECT_EQ(p.maxhealth, 2020);
    EXPECT_EQ(p.Defensive, 3);
    EXPECT_FLOAT_EQ(hero->Tianfu_adddefT, 0.6f);
}

}  // namespace
}  // namespace leafroad_test
