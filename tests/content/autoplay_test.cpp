// The unattended player on the real run scene: it takes the first talent and leaves the first
// shop, each page staying on screen long enough for a screenshot first.
#include <gtest/gtest.h>

#include "content/autoplay.h"
#include "game/skills/rooltianfu.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr int kThinkTicks = 60;  // the default pause of one second

class AutoplayRun : public ::testing::Test {
protected:
    void SetUp() override {
        content::startAutoplay(scene.world);
        scene.load();
    }

    // Ticks while `shown` holds, at most `limit` ticks; returns how many it took.
    template <class Shown>
    int ticksWhile(Shown shown, int limit) {
        int n = 0;
        while (shown() && n < limit) {
            scene.world.tick();
            ++n;
        }
        return n;
    }

    RunSceneWorld scene;
};

TEST_F(AutoplayRun, TakesTheFirstTalentAfterThePageWasShown) {
    auto* draw = scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
    const int32_t first = draw->arrays[0];
    const int waited = ticksWhile([&] { return scene.run().LvNumber == 0; }, 10 * kThinkTicks);
    EXPECT_GE(waited, kThinkTicks - 2);
    EXPECT_LE(waited, kThinkTicks + 2);
    EXPECT_EQ(scene.world.find(content::kFirstOfferPath), nullptr);
    EXPECT_EQ(draw->TalentIcons->sprite, leaf::rooltianfu::iconOf(first));
    EXPECT_EQ(scene.run().lv->text, "第1关");
}

TEST_F(AutoplayRun, LeavesTheShopAfterThePageWasShown) {
    ticksWhile([&] { return scene.run().LvNumber == 0; }, 10 * kThinkTicks);
    ASSERT_TRUE(scene.playToShop(5, 20));
    const int waited = ticksWhile([&] { return scene.shopShown(); }, 10 * kThinkTicks);
    EXPECT_GE(waited, kThinkTicks - 2);
    EXPECT_LE(waited, kThinkTicks + 2);
    EXPECT_FALSE(scene.run().pausegame);
    scene.world.tick();
    EXPECT_EQ(scene.run().lv->text, "第6关");
}

TEST_F(AutoplayRun, StaysAcrossSceneLoads) {
    ticksWhile([&] { return scene.run().LvNumber == 0; }, 10 * kThinkTicks);
    scene.load();  // a new run scene
    ASSERT_EQ(scene.run().LvNumber, 0);
    ticksWhile([&] { return scene.run().LvNumber == 0; }, 10 * kThinkTicks);
    EXPECT_EQ(scene.run().LvNumber, 2);
}

}  // namespace
}  // namespace leafroad_test
