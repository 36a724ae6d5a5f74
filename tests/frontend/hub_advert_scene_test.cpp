// The hub's advert button in the real hub scene with the desktop stand-in: a whole view pays
// 1000 leaves once, the button goes for good, and a view closed early pays nothing.
#include <gtest/gtest.h>

#include "content/home/hub_advert.h"
#include "content/home/hub_scene.h"
#include "frontend/desktop_platform.h"
#include "game/data/pref_keys.h"
#include "game/home/FirstPageControl.h"
#include "game/services/rewarded_overlay.h"
#include "tests/content/title_world.h"

namespace leafroad_test {
namespace {

// Five seconds at 60 ticks a second.
constexpr int kVideoFrames = 5 * 60;

class HubAdvertScene : public ::testing::Test {
protected:
    void openHub() {
        title.scene.world.loadSceneNow(content::kHubScene);
        title.ticks(2);
    }
    // Reads the label the player sees, as a check apart from the stored number.
    std::string balance() {
        return title.scene.world.findComponent<engine::UiText>(content::kBalancePath)->text;
    }

    // The platform is built on the title's world, so the title must be declared first; it is then
    // also destroyed last.
    TitleWorld title{nullptr};
    frontend::DesktopPlatform platform{title.scene.world, 0, [](const std::string&) {}};
};

TEST_F(HubAdvertScene, AWholeViewPaysAThousandLeavesOnce) {
    title.scene.store->setInt(leaf::prefkey::gold_leaf, 20);
    openHub();
    ASSERT_TRUE(title.click(content::kHubAdvertPath));
    // One tick past the video's length. The reward is already stored here, before the overlay is
    // closed: 20 + 1000 = 1020.
    title.ticks(kVideoFrames + 1);
    EXPECT_EQ(title.scene.store->getInt(leaf::prefkey::gold_leaf), 1020);
    EXPECT_EQ(title.scene.store->getInt(leaf::prefkey::gg_leaf), 1);
    ASSERT_TRUE(title.click("AdOverlay/close"));
    title.ticks(1);
    EXPECT_FALSE(title.shown(content::kHubAdvertPath));
    EXPECT_EQ(balance(), "1020");
    // Loading the hub afresh shows that the button's absence comes from stored data and not just
    // from the old scene's state.
    openHub();
    EXPECT_FALSE(title.shown(content::kHubAdvertPath)) << "gone for good";
}

TEST_F(HubAdvertScene, AViewClosedEarlyPaysNothingAndKeepsTheButton) {
    openHub();
    ASSERT_TRUE(title.click(content::kHubAdvertPath));
    // Closes the view two ticks short of the full length.
    title.ticks(kVideoFrames - 2);
    ASSERT_TRUE(title.click("AdOverlay/close"));
    // Waits a whole video length more, so that a payment still running after the close would show
    // up.
    title.ticks(kVideoFrames);
    EXPECT_EQ(title.scene.store->getInt(leaf::prefkey::gold_leaf), 0);
    EXPECT_TRUE(title.shown(content::kHubAdvertPath));
}

}  // namespace
}  // namespace leafroad_test
