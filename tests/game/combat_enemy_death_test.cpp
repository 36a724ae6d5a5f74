// An enemy's death: counted and rolled for chests once however often removal is asked, removed
// 0.4 s later, and the hero's kill rewards: kill-tool counters, kill healing, the extra maximum
// health and talent 8's defence gathered in fractions.
#include <limits>
#include <vector>

#include "tests/game/combat_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// Enemies are brought to zero health, by a hit or by being built with 0, and the world is ticked
// so that their machines enter Death. The tests then read what that one entry caused: wave
// counters, chest rolls, delayed removal and the hero's rewards. Chest rolls come from scripted
// random draws, so both the results and the number of draws used are checked. The draws must be
// scripted and the hero's talents set before the tick in which the enemy dies.
TEST_F(CombatEnemyTest, DeathCountsTheEnemyOnceAndRemovesItAfterAFewTenths) {
    hero->parameter.killtoolsNumber = 1;
    EnemyParts e = enemy(1000);
    pastHitWindow();
    // A draw of 99 misses the 60 % chance, so no chest appears; what counts is that the single
    // draw is used up.
    world.random().script({99});
    e.fsm->behurt(-1);

    tick(5);
    // The second request comes five frames into the death. The counters must stay at 4, one below
    // the 5 they start from, and the delay must not begin again.
    e.walker->empty_Destroy(0.4f, e.fsm->gameObject());

    EXPECT_EQ(e.fsm->currentType(), leaf::StateType::Death);
    EXPECT_EQ(e.walker->isdead, 1);
    EXPECT_EQ(run->nowempty, 4);
    EXPECT_EQ(run->EmptyNum, 4);
    EXPECT_EQ(hero->parameter.killNumber[0], 1) << "Death is entered once";
    EXPECT_EQ(world.random().scriptedLeft(), 0u);
    EXPECT_TRUE(logged("dead"));

    engine::ObjectHandle root = e.root->handle();
    // Removal is due after 24 frames, 0.4 s at 60 per second. The handle is still valid at 20
    // frames and empty at 26, whereas a delay restarted at frame 5 would run to about 29.
    tick(15);  // 20 frames after the death
    EXPECT_TRUE(root);
    tick(6);
    EXPECT_FALSE(root);
}

// The draws are listed in the order they are consumed, and drawsLeft tells how many must remain,
// which catches a roll made without the talent.
struct DropCase {
    const char* name;
    int32_t drop;
    std::vector<int> draws;
    std::vector<float> chestXs;
    size_t drawsLeft;
};

class EnemyDrop : public CombatEnemyTest, public ::testing::WithParamInterface<DropCase> {};

// The first draw gives a chest below 60. With the talent a second, independent draw gives one
// below 11, placed 0.1 to the right. So 60 then 10 misses the first and leaves a single chest at
// 2.1, while 0 then 11 leaves one at 2.0.
TEST_P(EnemyDrop, RollsSixtyPercentAndTheDropTalentsElevenPercent) {
    const DropCase& c = GetParam();
    run->drop = c.drop;
    enemy(0, {2, -2, 0});
    // Draws are queued one at a time and used up in that order.
    for (int d : c.draws) world.random().script({d});

    tick();

    std::vector<float> xs;
    world.forEachObject([&](engine::GameObject& o) {
        if (o.name() != "box(Clone)") return;
        EXPECT_FLOAT_EQ(o.position().y, -2);
        xs.push_back(o.position().x);
    });
    ASSERT_EQ(xs.size(), c.chestXs.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], c.chestXs[i]);
    EXPECT_EQ(world.random().scriptedLeft(), c.drawsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyDrop,
    ::testing::Values(DropCase{"belowSixtyDrops", 0, {59, 0}, {2.0f}, 1},
                      DropCase{"sixtyDoesNot", 0, {60}, {}, 0},
                      DropCase{"talentAddsAShiftedChest", 1, {59, 10}, {2.0f, 2.1f}, 0},
                      DropCase{"talentAloneAtTen", 1, {60, 10}, {2.1f}, 0},
                      DropCase{"talentMissesAtEleven", 1, {0, 11}, {2.0f}, 0}),
    leafroad_test::CaseName());

struct DefenceTalentCase {
    const char* name;
    float perKill;
    int kills;
    int64_t defenceGained;
    float carried;
};

// Kills add to a carried sum, and whole points are paid out when it exceeds 1. At 0.3 per kill the
// fourth makes 1.2, paying 1 and keeping 0.2; the seventh makes 1.1, paying a second point and
// keeping 0.1. A sum of exactly 1 is not paid yet, and 2.5 pays 2 at once.
class EnemyDefenceTalent : public CombatEnemyTest,
                           public ::testing::WithParamInterface<DefenceTalentCase> {};

TEST_P(EnemyDefenceTalent, GrantsWholeDefencePointsAndCarriesTheFraction) {
    const DefenceTalentCase& c = GetParam();
    hero->Tianfu_adddef = c.perKill;
    hero->parameter.Defensive = 10;
    // The enemies are built dead, so all the kills fall in the single tick below and share the
    // same carried sum.
    for (int i = 0; i < c.kills; ++i) enemy(0);

    tick();

    EXPECT_EQ(hero->parameter.Defensive, 10 + c.defenceGained);
    // Repeated float additions drift slightly, hence the tolerance.
    EXPECT_NEAR(hero->Tianfu_adddefT, c.carried, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDefenceTalent,
                         ::testing::Values(DefenceTalentCase{"threeKills", 0.3f, 3, 0, 0.9f},
                                           DefenceTalentCase{"fourthKillGrants", 0.3f, 4, 1, 0.2f},
                                           DefenceTalentCase{"sevenKills", 0.3f, 7, 2, 0.1f},
                                           DefenceTalentCase{"exactlyOneWaits", 1.0f, 1, 0, 1.0f},
                                           DefenceTalentCase{"severalPoints", 2.5f, 1, 2, 0.5f}),
                         leafroad_test::CaseName());

// The number of owned tools tells how many leading slots go up by one per kill: 2 owned gives 1,
// 1, 0, 0, and none owned leaves the row at zero.
TEST_F(CombatEnemyTest, KillRaisesEveryOwnedToolCounterHealsAndAddsMaximumHealth) {
    leaf::playerParameter& p = hero->parameter;
    p.killtoolsNumber = 2;
    p.killAddbooldToolsNumber = 1;
    p.killAdddamageToolsNumber = 3;
    p.killAddDefToolsNumber = 0;
    p.killReply = 5;
    p.maxhealth = 2000;
    p.health = 1000;
    run->addmaxhp = 1;
    enemy(0);

    tick();

    // Four slots are enough to show the first one past the owned tools staying at 0; the vectors
    // must hold at least that many.
    auto head = [](const std::vector<int32_t>& v) {
        return std::vector<int32_t>(v.begin(), v.begin() + 4);
    };
    EXPECT_EQ(head(p.killNumber), (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(head(p.killAddbooldNumber), (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(head(p.killAdddamageNumber), (std::vector<int32_t>{1, 1, 1, 0}));
    EXPECT_EQ(head(p.killAddDefNumber), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(p.health, 1100) << "5 % of 2000, healed before the maximum grows";
    EXPECT_EQ(p.maxhealth, 2020);
}

TEST_F(CombatEnemyTest, KillHealingOfAHugeMaximumSaturatesInsteadOfWrapping) {
    leaf::playerParameter& p = hero->parameter;
    // Half the 64-bit range times 5 would already overflow 64 bits, and even a correct 5 % is far
    // beyond 32 bits. The healed value has to stop at the 32-bit maximum instead of turning
    // negative or small.
    p.maxhealth = std::numeric_limits<int64_t>::max() / 2;
    p.health = 0;
    p.killReply = 5;
    enemy(0);

    tick();

    EXPECT_EQ(p.health, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace leafroad_test
