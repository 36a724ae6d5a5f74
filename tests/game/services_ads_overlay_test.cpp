// The desktop stand-in's rewarded video: a page that names what the view pays and counts down to
// it; the reward comes only once the whole countdown has run, in unscaled time, exactly once;
// closing before the end gives nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/pointer.h"
#include "game/services/desktop_ads.h"
#include "game/services/reward_description.h"

namespace leafroad_test {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kVideoFrames = 5 * kFramesPerSecond;

// Counts the rewards it is sent, and says what a view pays.
class Listener : public engine::Behaviour, public leaf::DescribesReward {
public:
    int rewards = 0;
    std::string pays = "金叶子X1000";
    std::string rewardText() const override { return pays; }
    bool message(std::string_view name) override {
        if (name != "OnReward") return false;
        ++rewards;
        return true;
    }
};

class StandInVideo : public ::testing::Test {
protected:
    StandInVideo() {
        world.setStore(std::make_shared<engine::MemoryStore>());
        listener = &world.create("listener").add<Listener>();
        bridge = ads.make(listener->gameObject().handle());
        // A bridge plays nothing until Init, so the fixture does it here for every test; the last
        // test makes its own bridge to check the state before it.
        bridge->Init("desktop", "1000001");
    }

    void show() { bridge->Show("2000001"); }

    void showAndPlay(int frames) {
        show();
        for (int i = 0; i < frames; ++i) world.tick();
    }
    std::string countdown() {
        return world.findComponent<engine::UiText>("AdOverlay/countdown")->text;
    }

    // The factory, bridge and pointer all work on this world, so it is declared first and
    // destroyed last.
    engine::World world;
    leaf::DesktopAds ads{world};
    Listener* listener = nullptr;
    std::unique_ptr<engine::AdBridge> bridge;
    engine::UiPointer pointer{world};
};

TEST_F(StandInVideo, TheCountdownShowsTheSecondsLeft) {
    struct Case {
        int frames;
        const char* text;
    };
    show();
    int played = 0;
    for (const Case& c : {Case{0, "再看 5 秒即可获得奖励"}, Case{1, "再看 5 秒即可获得奖励"},
                          Case{60, "再看 4 秒即可获得奖励"}, Case{61, "再看 4 秒即可获得奖励"},
                          Case{299, "再看 1 秒即可获得奖励"}, Case{300, "观看完成，奖励已发放"}}) {
        for (; played < c.frames; ++played) world.tick();
        EXPECT_EQ(countdown(), c.text) << "after " << c.frames << " frames";
    }
}

// The page is one of its own: a title, what the view pays as its listener says, and a bar that
// fills as the view plays; the close button skips before the end and closes once it has paid.
TEST_F(StandInVideo, ThePageNamesTheRewardAndShowsHowMuchIsWatched) {
    show();
    world.tick();
    EXPECT_EQ(world.findComponent<engine::UiText>("AdOverlay/title")->text, "观看广告");
    EXPECT_EQ(world.findComponent<engine::UiText>("AdOverlay/reward")->text, "奖励：金叶子X1000");
    listener->pays = "金币X200";
    for (int i = 0; i < kVideoFrames / 2; ++i) world.tick();
    EXPECT_EQ(world.findComponent<engine::UiText>("AdOverlay/reward")->text, "奖励：金币X200");
    EXPECT_NEAR(world.find("AdOverlay/video/progress")->get<engine::UiRect>()->scaleX, 0.5f, 0.01f);
    EXPECT_EQ(world.findComponent<engine::UiText>("AdOverlay/close/Text")->text,
              "跳过（不领取奖励）");
    for (int i = 0; i < kVideoFrames; ++i) world.tick();
    EXPECT_FLOAT_EQ(world.find("AdOverlay/video/progress")->get<engine::UiRect>()->scaleX, 1);
    EXPECT_EQ(world.findComponent<engine::UiText>("AdOverlay/close/Text")->text, "领取完成");
}

TEST_F(StandInVideo, TheRewardComesOnlyAfterTheWholeCountdown) {
    showAndPlay(kVideoFrames - 1);
    EXPECT_EQ(listener->rewards, 0);
    world.tick();
    EXPECT_EQ(listener->rewards, 1);
    for (int i = 0; i < kVideoFrames; ++i) world.tick();
    EXPECT_EQ(listener->rewards, 1) << "one view, one reward";
    ASSERT_TRUE(pointer.click("AdOverlay/close"));
    world.tick();
    EXPECT_EQ(world.find("AdOverlay"), nullptr);
}

TEST_F(StandInVideo, ClosingEarlyGivesNothing) {
    showAndPlay(kVideoFrames - 1);
    ASSERT_TRUE(pointer.click("AdOverlay/close"));
    for (int i = 0; i < kVideoFrames; ++i) world.tick();
    EXPECT_EQ(listener->rewards, 0);
    EXPECT_EQ(world.find("AdOverlay"), nullptr);
}

TEST_F(StandInVideo, ItPlaysWhileTheGameIsPaused) {
    // With the time scale at 0 scaled time stands still, so a countdown that used it would never
    // end.
    world.setTimeScale(0);
    showAndPlay(kVideoFrames);
    EXPECT_EQ(listener->rewards, 1);
}

TEST_F(StandInVideo, ItCoversEverythingAndPlaysOneViewAtATime) {
    engine::GameObject& below = world.create("below");
    below.add<engine::UiRect>().width = engine::Canvas::kWidth;
    below.add<engine::UiButton>();
    showAndPlay(1);
    // The second request comes one frame into the first view. Had it opened a view of its own, the
    // 300 ticks below would finish both and the listener would count 2.
    show();
    int overlays = 0;
    world.forEachObject([&](engine::GameObject& o) { overlays += o.name() == "AdOverlay"; });
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(pointer.hitTest({270, 200}), world.find("AdOverlay"));
    for (int i = 0; i < kVideoFrames; ++i) world.tick();
    EXPECT_EQ(listener->rewards, 1);
}

// Each behaviour's bridge plays for its own listener, and one that was never set up (or is asked
// without a placement) plays nothing, as a phone's bridge would not.
TEST_F(StandInVideo, ABridgeShowsOnlyOnceSetUpAndRewardsItsOwnListener) {
    Listener* other = &world.create("other").add<Listener>();
    auto unset = ads.make(other->gameObject().handle());
    // A Show before Init is dropped and not kept for later: the Init below does not bring it back.
    unset->Show("2000001");
    world.tick();
    EXPECT_EQ(world.find("AdOverlay"), nullptr);
    unset->Init("desktop", "1000001");
    unset->Show("");
    world.tick();
    EXPECT_EQ(world.find("AdOverlay"), nullptr);
    unset->Show("2000001");
    for (int i = 0; i < kVideoFrames; ++i) world.tick();
    EXPECT_EQ(other->rewards, 1);
    EXPECT_EQ(listener->rewards, 0);
}

}  // namespace
}  // namespace leafroad_test
