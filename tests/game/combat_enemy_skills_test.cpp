// The enemy's reactions in its own tick: skill 3's lightning once per enemy in reach, skill 5's
// freeze that renews itself while the flag stays up, the run-wide flags cleared at 0.1 s, and the
// hero's open melee window hitting every frame within one unit.
#include "tests/game/combat_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::StateType;

TEST_F(CombatEnemyTest, SkillThreeStrikesEachEnemyInReachOnce) {
    EnemyParts nearer = enemy(1000, {2.0f, 0, 0});
    EnemyParts edge = enemy(1000, {2.8f, 0, 0});
    EnemyParts far = enemy(1000, {3.5f, 0, 0});
    pastHitWindow();
    run->skill3use = true;

    tick();
    EXPECT_EQ(nearer.fsm->parameter.health, 950);
    EXPECT_EQ(edge.fsm->parameter.health, 950) << "2.8 in float is within 2.8";
    EXPECT_EQ(far.fsm->parameter.health, 1000);
    EXPECT_FALSE(run->skill3use) << "the far enemy's clock is past 0.1 s and clears the flag";

    // Ten more frames would expose a second strike on an enemy already hit.
    tick(10);
    EXPECT_EQ(nearer.fsm->parameter.health, 950);
}

// With a single enemy in reach, nobody else clears the flag, so it stays up until that enemy's own
// clock gets to 0.1 s.
TEST_F(CombatEnemyTest, SkillFlagsClearOnceTheReactingEnemysClockReachesATenth) {
    EnemyParts e = enemy(1000, {2.0f, 0, 0});
    pastHitWindow();
    run->skill3use = true;

    int frames = 0;
    // The cap of 20 turns a flag that stays up into a failed check instead of an endless loop.
    while (run->skill3use && frames < 20) {
        tick();
        ++frames;
    }
    // At 60 frames a second 0.1 s is six frames; summing floats may need a seventh.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7);
    EXPECT_EQ(e.fsm->parameter.health, 950) << "the guard holds while the flag is up";

    run->skill3use = true;
    tick();
    EXPECT_EQ(e.fsm->parameter.health, 900) << "the guard is down again";
}

TEST_F(CombatEnemyTest, SkillFiveRefreezesEveryFrameUntilAnEnemyOutOfReachClearsIt) {
    EnemyParts e = enemy(1000, {2.0f, 0, 0});
    // The target gets the enemy out of Idle first, so the Idle seen later can only come from the
    // freeze.
    e.fsm->parameter.target = hero->handle();
    tick();
    ASSERT_EQ(e.fsm->currentType(), StateType::Chase);
    run->skill5use = true;

    tick(30);
    EXPECT_TRUE(run->skill5use) << "an enemy in reach keeps resetting its own clock";
    EXPECT_EQ(e.fsm->currentType(), StateType::Idle);
    // The timer is set back to 5 and loses one frame in the same tick, however long the flag has
    // been up.
    EXPECT_FLOAT_EQ(e.fsm->parameter.noattacktime, 5 - kFrame);
    EXPECT_TRUE(e.bing->activeSelf());

    // The newcomer's clock starts at zero, so it needs six or seven of the 12 frames to clear the
    // flag; the rest leave the first enemy more than three frames of countdown.
    enemy(1000, {3.5f, 0, 0});
    tick(12);
    EXPECT_FALSE(run->skill5use);
    EXPECT_LT(e.fsm->parameter.noattacktime, 5 - 3 * kFrame) << "the countdown runs now";

    // 300 frames are 5 s, so with the frames already counted the freeze runs out just before the
    // checks, and the kept target leads back to Chase.
    tick(300);
    EXPECT_FALSE(e.bing->activeSelf());
    EXPECT_EQ(e.fsm->currentType(), StateType::Chase);
}

struct MeleeCase {
    const char* name;
    int32_t execution;
    int trouble;
    int frames;
    int32_t expected;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class EnemyMeleeWindow : public CombatEnemyTest, public ::testing::WithParamInterface<MeleeCase> {};

TEST_P(EnemyMeleeWindow, HitsEveryFrameWithinOneUnitOfTheHero) {
    const MeleeCase& c = GetParam();
    setTrouble(c.trouble);
    hero->parameter.execution = c.execution;
    EnemyParts nearer = enemy(1000, {0.5f, 0, 0});
    EnemyParts far = enemy(1000, {1.5f, 0, 0});
    pastHitWindow();
    hero->jinzhanAttack = 1;

    tick(c.frames);
    hero->jinzhanAttack = 0;
    // This extra frame with the window closed must cost no health.
    tick();

    EXPECT_EQ(nearer.fsm->parameter.health, c.expected);
    EXPECT_EQ(far.fsm->parameter.health, 1000);
}

// A plain hit takes 100, or 80 at trouble 3: two frames leave 840. With execution the loss is
// 1000, or 500 at trouble 2; the 500 left there, not 400, shows the normal hit is not added.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyMeleeWindow,
                         ::testing::Values(MeleeCase{"threeFrames", 0, 1, 3, 700},
                                           MeleeCase{"scaledAtThree", 0, 3, 2, 840},
                                           MeleeCase{"executionReplacesTheHit", 100, 1, 1, 0},
                                           MeleeCase{"executionHalvedAtTwo", 100, 2, 1, 500}),
                         leafroad_test::CaseName());

}  // namespace
}  // namespace leafroad_test
