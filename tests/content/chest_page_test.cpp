// The chest page of the real run scene at the first shop, pressed through the pointer as a
// player presses it: opening ten and then the rest of the chests, paging the results, reading
// a card, and closing the results and the page.
#include <gtest/gtest.h>

#include <string>

#include "content/run/talent_page.h"
#include "engine/ui/pointer.h"
#include "game/loot/boxcontrol.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

// The nesting matters to the expectations: the two open buttons, the count and the page's close
// button sit under boxcontrol, so they go out of sight with it, while the paging controls sit
// under openresult and appear with the results.
constexpr const char* kOpenChests = "Canvas/shoppage/boxbuttons/openboxButton";
constexpr const char* kPage = "Canvas/boxpage";
constexpr const char* kChest = "Canvas/boxpage/boxcontrol";
constexpr const char* kOpenTen = "Canvas/boxpage/boxcontrol/openButton";
constexpr const char* kOpenAll = "Canvas/boxpage/boxcontrol/openMoreButton";
constexpr const char* kCount = "Canvas/boxpage/boxcontrol/boxnumber";
constexpr const char* kClosePage = "Canvas/boxpage/boxcontrol/openboxcloseButton";
constexpr const char* kWindow = "Canvas/boxpage/openresult";
constexpr const char* kNext = "Canvas/boxpage/openresult/addpage";
constexpr const char* kPrevious = "Canvas/boxpage/openresult/scrpage";
constexpr const char* kPageNumber = "Canvas/boxpage/openresult/number";
constexpr const char* kPageCount = "Canvas/boxpage/openresult/pagecount";
constexpr const char* kCloseResults = "Canvas/boxpage/openresult/close";

class ChestPage : public ::testing::Test {
protected:
    // Brings the run to the first shop, since the chest page is reached from there: the opening
    // talent has to be taken before the run can be played on.
    void SetUp() override {
        scene.load();
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        tick();
        ASSERT_TRUE(scene.playToShop(5, 20));
        // 23 chests make both batches interesting: ten fill exactly one page, and the 13 left over
        // spill onto a second page with 3 cards.
        scene.hero().parameter.boxnumber = 23;
        tick();
    }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.world.tick();
    }
    // Visibility is read from the lookup itself: the tests rely on find giving null for an object
    // that is not on screen.
    bool shown(const char* path) const { return scene.world.find(path) != nullptr; }
    // A label that cannot be found reads as "<hidden>", so the comparison fails with a readable
    // value instead of dereferencing null.
    std::string text(const std::string& path) const {
        const auto* t = scene.world.findComponent<engine::UiText>(path);
        return t ? t->text : "<hidden>";
    }
    // Adds up the lookups for card0 to card9, each counting 0 or 1. Ten is therefore the highest
    // result, which is also a full page.
    int cards(const std::string& parent) const {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += shown((parent + "/card" + std::to_string(i)).c_str());
        return n;
    }
    int stripCards() const { return cards("Canvas/boxpage/weapons"); }
    int windowCards() const { return cards("Canvas/boxpage/openresult/windsshowinfo"); }
    // The tick after the click lets the page take in the press before the caller reads it. A
    // failed ASSERT leaves this helper alone; the calling test carries on.
    void press(const char* path) {
        ASSERT_TRUE(pointer.click(path)) << path;
        tick();
    }
    // The chest's clip plays, in well under two seconds, and the results come up.
    void waitForResults() {
        // Stops at the first tick that shows the window, and gives up after 120 so that a stuck
        // clip fails the test rather than hanging it.
        for (int i = 0; i < 120 && !shown(kWindow); ++i) tick();
        ASSERT_TRUE(shown(kWindow));
    }
    const leaf::gamecontrol& run() { return scene.run(); }

    RunSceneWorld scene;
    // Declared after scene because it is built from scene.world.
    engine::UiPointer pointer{scene.world};
};

TEST_F(ChestPage, OpensTenThenTheRestAndPagesTheResults) {
    press(kOpenChests);
    ASSERT_TRUE(shown(kPage));
    EXPECT_EQ(text(kCount), "拥有:23");
    EXPECT_EQ(text(kOpenTen), "开启10个");
    EXPECT_EQ(text(kOpenAll), "开启100个");
    EXPECT_EQ(stripCards(), 0);

    press(kOpenTen);
    EXPECT_FALSE(shown(kOpenTen)) << "no second batch while the chest opens";
    waitForResults();
    tick();
    EXPECT_FALSE(shown(kChest));
    EXPECT_EQ(stripCards(), 10);
    EXPECT_EQ(windowCards(), 10);
    EXPECT_EQ(text(kPageNumber), "1");
    EXPECT_EQ(text(kPageCount), "共1页");
    EXPECT_EQ(text("Canvas/coinnumber"), std::to_string(run().coins));
    // With a single page, stepping forward comes back to page 1.
    press(kNext);
    EXPECT_EQ(text(kPageNumber), "1");

    press(kCloseResults);
    EXPECT_FALSE(shown(kWindow));
    EXPECT_EQ(stripCards(), 0);
    EXPECT_EQ(text(kCount), "拥有:13");

    // The label offers 100, but the 13 chests left are enough to press it, and all of them are
    // opened.
    press(kOpenAll);
    waitForResults();
    tick();
    EXPECT_EQ(text(kPageCount), "共2页");
    EXPECT_EQ(stripCards(), 10);
    EXPECT_EQ(windowCards(), 10);
    // Page 2 holds 13 - 10 = 3 cards. Paging wraps both ways: forward from 2 gives 1, and back
    // from 1 gives 2.
    press(kNext);
    EXPECT_EQ(text(kPageNumber), "2");
    EXPECT_EQ(windowCards(), 3);
    press(kNext);
    EXPECT_EQ(text(kPageNumber), "1");
    press(kPrevious);
    EXPECT_EQ(text(kPageNumber), "2");

    // Tapping a card brings up its piece; a card of the batch above replaces it.
    press("Canvas/boxpage/openresult/windsshowinfo/card1");
    // Card numbers restart on each page, so card1 on page 2 is result 10 + 1 = 11.
    EXPECT_EQ(text("Canvas/boxpage/openresult/windsinfo/info1/shuxin"),
              run().windsshowinfos[11].iteminfos);
    // The strip above keeps showing the first ten results whatever page the window is on, so its
    // card4 is result 4. Its details open under a different parent, and those of the window's card
    // must vanish.
    press("Canvas/boxpage/weapons/card4");
    EXPECT_FALSE(shown("Canvas/boxpage/openresult/windsinfo/info1"));
    EXPECT_EQ(text("Canvas/boxpage/windsshowinfo/info4/name(text)"),
              run().windsshowinfos[4].itemName);

    press(kCloseResults);
    EXPECT_EQ(text(kCount), "拥有:0");
    press(kClosePage);
    EXPECT_FALSE(shown(kPage));
    EXPECT_TRUE(shown("Canvas/shoppage"));
}

TEST_F(ChestPage, ATickedQualityPaysCoinsInsteadOfAPiece) {
    press(kOpenChests);
    // Ticks all five qualities, so that whatever the chests roll, no piece may be added to the
    // equipment.
    for (int q = 1; q <= 5; ++q)
        press(("Canvas/boxpage/boxcontrol/toggles/toggle" + std::to_string(q)).c_str());
    const int32_t pieces = run().CequipData.itemsNumber;
    press(kOpenAll);
    waitForResults();
    EXPECT_EQ(run().CequipData.itemsNumber, pieces);
    // 23 chests at no less than 10 coins apiece make 230.
    EXPECT_GE(run().coins, 23 * 10);
}

}  // namespace
}  // namespace leafroad_test
