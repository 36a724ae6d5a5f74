// Battle mode and the scenery around it: the goblin the area keeps on the road, the scenery
// stopped while an enemy is in the area and started again by the goblin's death, the spawner's
// timers and the looping strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "game/combat/emptycontrol.h"
#include "game/run/envcontrol.h"
#include "game/run/ground_run.h"
#include "game/run/runcontrol.h"
#include "tests/game/run_road_world.h"
#include "tests/game/run_waves.h"

namespace leafroad_test {
namespace {

constexpr int kSecond = 60;  // ticks

engine::TemplateRef propNamed(const char* name) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = name;
    return tpl;
}

// The goblin walks in like a chest carrier and fights as the battle-mode enemy.
engine::TemplateRef goblin() {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = "Goblin";
    tpl->build = [](engine::GameObject& root) {
        root.tag = "empty";
        root.add<leaf::ScarecrowMove>().chaseSpeed = 0.5f;
        root.add<leaf::emptycontrol>().box = propNamed("box");
        root.add<engine::Collider>().radius = 0.3f;
    };
    return tpl;
}

class BattleMode : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World& w = road.rw.world;
        ground = &road.strip({}, "road");
        floor = &road.strip({}, "hills");
        engine::GameObject& envObj = w.create("env");
        env = &envObj.add<leaf::envcontrol>();
        animator = &w.create("hero look").add<engine::Animator>();

        engine::GameObject& areaObj = w.create("inattackare");
        areaObj.setPosition(kAreaAt);
        areaObj.add<engine::Collider>().radius = 0.5f;
        area = &areaObj.add<leaf::runcontrol>();
        area->Goblin = goblin();
        area->ground = ground->gameObject().handle();
        area->floor = floor->gameObject().handle();
        area->player = animator->gameObject().handle();
        area->env = envObj.handle();
        road.ticks(1);
    }

    engine::GameObject* theGoblin() { return road.rw.world.find("Goblin(Clone)"); }

    // Puts the goblin at the area's edge: it touches the area at the next contact step.
    void goblinEntersArea() {
        theGoblin()->setPosition({kAreaAt.x + 0.7f, kAreaAt.y, 0});
        road.ticks(1);
    }

    static constexpr engine::Vec3 kAreaAt{1.0f, -2.5f, 0};
    RoadWorld road;
    leaf::ground_control* ground = nullptr;
    leaf::ground_control* floor = nullptr;
    leaf::envcontrol* env = nullptr;
    engine::Animator* animator = nullptr;
    leaf::runcontrol* area = nullptr;
};

TEST_F(BattleMode, KeepsOneGoblinOnTheRoad) {
    ASSERT_NE(theGoblin(), nullptr);
    EXPECT_EQ(theGoblin()->position(), (engine::Vec3{18, -2.5f, 0}));
    EXPECT_TRUE(theGoblin()->mirrored());
    EXPECT_TRUE(area->GetBattlemode());
    EXPECT_FALSE(area->Getstopenv());
    road.ticks(kSecond);
    EXPECT_EQ(countNamed(road.rw.world, "Goblin(Clone)"), 1);
}

TEST_F(BattleMode, AnEnemyInTheAreaStopsTheScenery) {
    goblinEntersArea();
    EXPECT_TRUE(road.rw.world.log().contains("11111Goblin(Clone)"));
    EXPECT_TRUE(area->Getstopenv());
    EXPECT_EQ(animator->getInteger("AnimState"), 1);
    EXPECT_FALSE(env->switchedOn());
    const engine::Vec3 at = theGoblin()->position();
    const float groundScroll = ground->renderer()->uvOffsetX;
    const float floorScroll = floor->renderer()->uvOffsetX;
    road.ticks(kSecond);
    EXPECT_EQ(theGoblin()->position(), at);
    EXPECT_FLOAT_EQ(ground->renderer()->uvOffsetX, groundScroll);
    EXPECT_FLOAT_EQ(floor->renderer()->uvOffsetX, floorScroll);
}

TEST_F(BattleMode, SomethingThatIsNoEnemyPassesThroughTheArea) {
    engine::GameObject& carrier = road.carrier({kAreaAt.x + 0.7f, kAreaAt.y, 0}, 0.5f, 0.3f);
    road.ticks(1);
    EXPECT_TRUE(road.rw.world.log().contains("11111Scarecrow(Clone)"));
    EXPECT_FALSE(area->Getstopenv());
    EXPECT_TRUE(env->switchedOn());
    EXPECT_LT(carrier.position().x, kAreaAt.x + 0.7f);
}

TEST_F(BattleMode, TheGoblinsDeathStartsTheSceneryAndTheNextGoblin) {
    goblinEntersArea();
    engine::ObjectHandle first = theGoblin()->handle();
    const engine::Vec3 at = first->position();
    first->sendMessage("DeadDestroy");
    EXPECT_FALSE(area->Getstopenv());
    EXPECT_FALSE(area->GetBattlemode());
    EXPECT_EQ(animator->getInteger("AnimState"), 2);
    EXPECT_TRUE(env->switchedOn());
    EXPECT_TRUE(ground->enabled);
    EXPECT_TRUE(floor->enabled);
    road.ticks(1);
    EXPECT_FALSE(first);
    engine::GameObject* box = road.rw.world.find("box(Clone)");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->position().y, at.y - 1.8f);
    ASSERT_NE(theGoblin(), nullptr);
    EXPECT_EQ(theGoblin()->position().x, 18);
    const float scroll = ground->renderer()->uvOffsetX;
    road.ticks(kSecond);
    EXPECT_GT(ground->renderer()->uvOffsetX, scroll);
}

TEST(SceneryTimers, ACarrierEveryTenSecondsAndACampfireEveryNineWhileSwitchedOn) {
    RoadWorld road;
    engine::World& w = road.rw.world;
    engine::GameObject& spawnerObj = w.create("env");
    spawnerObj.transform.localEuler = {0, 180, 0};
    auto& spawner = spawnerObj.add<leaf::envcontrol>();
    spawner.Scarecrow = propNamed("Scarecrow");
    spawner.campfire = propNamed("campfire");
    auto count = [&](const char* name) { return countNamed(w, name); };

    road.ticks(9 * kSecond - 5);
    EXPECT_EQ(count("campfire(Clone)"), 0);
    road.ticks(10);
    EXPECT_EQ(count("campfire(Clone)"), 1);
    EXPECT_EQ(count("Scarecrow(Clone)"), 0);
    road.ticks(kSecond);
    ASSERT_EQ(count("Scarecrow(Clone)"), 1);
    engine::GameObject* carrier = w.find("Scarecrow(Clone)");
    EXPECT_EQ(carrier->position(), (engine::Vec3{12, -2.9f, 0}));
    EXPECT_TRUE(carrier->mirrored());
    EXPECT_EQ(w.find("campfire(Clone)")->position(), (engine::Vec3{12, -3.85f, 0}));

    // Switched off, both timers stand still: the next carrier comes ten seconds of spawning
    // after the first, however long the pause.
    spawner.stop_switch();
    road.ticks(30 * kSecond);
    EXPECT_EQ(count("Scarecrow(Clone)"), 1);
    EXPECT_EQ(count("campfire(Clone)"), 1);
    spawner.start_switch();
    carrier->setPosition({11, -2.9f, 0});  // the road has carried it on
    road.ticks(10 * kSecond - 10);
    EXPECT_EQ(count("Scarecrow(Clone)"), 1);
    road.ticks(15);
    EXPECT_EQ(count("Scarecrow(Clone)"), 2);
}

// While the road stands, a carrier or campfire due while the last one still stands where it was
// made is left out: a minute's wait and an hour's leave the same scenery and the same chests.
TEST(SceneryTimers, NothingPilesUpAtTheSpawnPointWhileTheRoadStands) {
    RoadWorld road;
    engine::World& w = road.rw.world;
    auto& spawner = w.create("env").add<leaf::envcontrol>();
    spawner.Scarecrow = propNamed("Scarecrow");
    spawner.campfire = propNamed("campfire");
    auto count = [&](const char* name) { return countNamed(w, name); };

    road.ticks(10 * kSecond + 5);
    ASSERT_EQ(count("Scarecrow(Clone)"), 1);
    ASSERT_EQ(count("campfire(Clone)"), 1);
    road.ticks(60 * kSecond);
    EXPECT_EQ(count("Scarecrow(Clone)"), 1);
    EXPECT_EQ(count("campfire(Clone)"), 1);

    // Once the waiting one has moved on, the next comes at its time.
    w.find("Scarecrow(Clone)")->setPosition({11, -2.9f, 0});
    road.ticks(10 * kSecond);
    EXPECT_EQ(count("Scarecrow(Clone)"), 2);
    EXPECT_EQ(count("campfire(Clone)"), 1);
}

TEST(LoopingStrip, StepsEveryFrameAndJumpsBackPastItsEnd) {
    struct Case {
        float x, speed;
        int frames;
        float expected;
    };
    // A step per frame, whatever the hero, the frame time or the speed factor.
    const Case cases[] = {{0, 0.25f, 4, 1.0f},
                          {5.0f, 0.25f, 1, 5.25f},
                          {5.0f, 0.25f, 2, 0.57f},
                          {5.5f, 0.5f, 1, 1.07f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " by " + std::to_string(c.speed));
        RoadWorld road;
        road.rw.stats().move = false;
        road.rw.run().Multiplier = 3;
        engine::GameObject& strip = road.rw.world.create("clouds");
        strip.setPosition({c.x, 1.5f, 0});
        strip.add<leaf::ground_run>().speed = c.speed;
        road.ticks(c.frames);
        EXPECT_FLOAT_EQ(strip.position().x, c.expected);
        EXPECT_FLOAT_EQ(strip.position().y, 1.5f);
    }
}

}  // namespace
}  // namespace leafroad_test
