// Where enemies and bosses stop when they close in on the hero: the walk (while the hero runs)
// and the chase (once the hero is their target) of each aim at a point of their own.
#include "tests/game/combat_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

enum class Mover { EnemyWalk, EnemyChase, BossWalk, BossChase };

struct ApproachCase {
    const char* name;
    Mover mover;
    float offsetX;  // to the right of the hero's point
};

class UnitApproach : public CombatEnemyTest, public ::testing::WithParamInterface<ApproachCase> {};

TEST_P(UnitApproach, StopsExactlyOnItsAimPoint) {
    const ApproachCase& c = GetParam();
    heroRoot->transform.localPosition = {-1, -2, 0};
    bool walk = c.mover == Mover::EnemyWalk || c.mover == Mover::BossWalk;
    hero->parameter.move = walk;
    const float fast = 100;
    leaf::UnitMachine* machine = nullptr;
    engine::GameObject* moved = nullptr;
    if (c.mover == Mover::EnemyWalk || c.mover == Mover::EnemyChase) {
        EnemyParts e = enemy(1000, {1, -1, 0});
        e.walker->chaseSpeed = walk ? fast : 0;
        machine = e.fsm;
        moved = e.root;
    } else {
        BossParts b = boss(1000, {1, -1, 0});
        b.walker->chaseSpeed = walk ? fast : 0;
        machine = b.fsm;
        moved = b.obj;
    }
    leaf::Parameter& p = machine->record();
    p.chaseSpeed = walk ? 0 : fast;
    p.targetLayer = 0;  // no attack ends the chase early
    if (!walk) p.target = hero->handle();

    tick(5);

    EXPECT_EQ(moved->position(), (engine::Vec3{-1 + c.offsetX, -2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Units, UnitApproach,
                         ::testing::Values(ApproachCase{"enemyWalk", Mover::EnemyWalk, 0.2f},
                                           ApproachCase{"enemyChase", Mover::EnemyChase, 0.2f},
                                           ApproachCase{"bossWalk", Mover::BossWalk, 0.9f},
                                           ApproachCase{"bossChase", Mover::BossChase, 0.0f}),
                         leafroad_test::CaseName());

TEST_F(CombatEnemyTest, WalkersStandStillWhileTheHeroDoesNot) {
    EnemyParts e = enemy(1000, {2, 0, 0});
    BossParts b = boss(1000, {3, 0, 0});
    e.walker->chaseSpeed = b.walker->chaseSpeed = 1;
    hero->parameter.move = false;

    tick(5);

    EXPECT_EQ(e.root->position(), (engine::Vec3{2, 0, 0}));
    EXPECT_EQ(b.obj->position(), (engine::Vec3{3, 0, 0}));
}

TEST_F(CombatEnemyTest, WalkStepIsTwiceChaseSpeedTimesTheSpeedFactor) {
    run->Multiplier = 3;
    hero->parameter.move = true;
    EnemyParts e = enemy(1000, {2, 0, 0});
    e.walker->chaseSpeed = 0.5f;

    tick();

    EXPECT_NEAR(e.root->position().x, 2 - 0.5f * 3 * 2 * kFrame, 1e-5);
}

}  // namespace
}  // namespace leafroad_test
