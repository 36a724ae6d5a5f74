// The run adverts in the real run scene with the stand-in bridge: a continued run's offer at its
// first shop (a whole view opens the shop with coins, declining lets the run go on past it), and
// the talent redraw, the coins-short window and the death page of a new run.
#include <gtest/gtest.h>

#include "content/run/ad_pages.h"
#include "content/run/settlement_page.h"
#include "content/run/shop_goods.h"
#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "engine/platform/platform.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/services/desktop_ads.h"
#include "game/skills/rooltianfu.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr int kVideoFrames = 5 * 60;
// The first shop stops a run before this level starts; the shop's prices and the rewards below
// are those of this level.
constexpr int32_t kFirstShopLevel = 6;

class ContinueOffer : public ::testing::Test {
protected:
    void SetUp() override {
        leaveFirstShop();
        platform.makeAdBridge = [this](engine::ObjectHandle h) { return ads.make(h); };
        scene.world.setPlatform(&platform);
        scene.world.setStore(first.store);
        carried = &scene.world.create("save").add<leaf::save>();
        carried->number = 1;  // the hub's continue button
        carried->startgame = 1;
        scene.world.tick();
        scene.load();
        for (int i = 0; i < 60 * 60 && !offerShown(); ++i) scene.world.tick();
        ASSERT_TRUE(offerShown());
        ASSERT_TRUE(scene.run().pausegame);
        ASSERT_FALSE(scene.hero().parameter.move);
        ASSERT_EQ(scene.run().LvNumber, kFirstShopLevel);
    }

    void leaveFirstShop() {
        first.load();
        engine::UiPointer pointer(first.world);
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        first.world.tick();
        ASSERT_TRUE(first.playToShop(5, 60));
        ASSERT_TRUE(pointer.click(content::kShopLeavePath));  // saves the run
    }

    bool offerShown() { return scene.world.find(content::kContinueOfferPath) != nullptr; }

    RunSceneWorld first;  // its store carries the run into the continued scene
    RunSceneWorld scene;
    leaf::DesktopAds ads{scene.world};
    engine::Platform platform;
    leaf::save* carried = nullptr;
    engine::UiPointer pointer{scene.world};
};

TEST_F(ContinueOffer, AWholeViewPaysCoinsAndOpensTheShop) {
    const int32_t coins = scene.run().coins;
    first.store->deleteKey(leaf::prefkey::PlayData);  // so that the reward's own save shows
    ASSERT_TRUE(pointer.click(content::kContinueWatchPath));
    EXPECT_EQ(carried->number, 0);
    for (int i = 0; i < kVideoFrames; ++i) scene.world.tick();
    EXPECT_EQ(scene.run().coins, coins + 100) << "one skill's price at level 6";
    scene.world.tick();
    EXPECT_TRUE(scene.shopShown());
    EXPECT_FALSE(offerShown()) << "the shop replaces the offer";
    ASSERT_TRUE(pointer.click("AdOverlay/close"));
    EXPECT_TRUE(first.store->hasKey(leaf::prefkey::PlayData));
    // Nothing left over from the continue covers the shop: the player can leave it.
    ASSERT_TRUE(pointer.click(content::kShopLeavePath));
    EXPECT_FALSE(scene.shopShown());
    EXPECT_FALSE(scene.run().pausegame);
}

TEST_F(ContinueOffer, ClosingTheViewEarlyLeavesTheOfferStanding) {
    const int32_t coins = scene.run().coins;
    ASSERT_TRUE(pointer.click(content::kContinueWatchPath));
    for (int i = 0; i < kVideoFrames - 1; ++i) scene.world.tick();
    ASSERT_TRUE(pointer.click("AdOverlay/close"));
    for (int i = 0; i < kVideoFrames; ++i) scene.world.tick();
    EXPECT_EQ(scene.run().coins, coins);
    EXPECT_FALSE(scene.shopShown());
    EXPECT_TRUE(offerShown());
}

TEST_F(ContinueOffer, DecliningLetsTheRunGoOnPastTheShop) {
    ASSERT_TRUE(pointer.click(content::kContinueDeclinePath));
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(carried->number, 0);
    EXPECT_TRUE(scene.hero().parameter.move);
    EXPECT_FALSE(scene.run().pausegame);
    scene.world.tick();
    EXPECT_EQ(scene.run().LvNumber, kFirstShopLevel + 1);
    EXPECT_FALSE(scene.shopShown());
}

// A new run that came in through the title, with the stand-in bridge: each page's watch button
// pays only after a whole view.
class NewRunAdverts : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeAdBridge = [this](engine::ObjectHandle h) { return ads.make(h); };
        scene.world.setPlatform(&platform);
        scene.world.create("save").add<leaf::save>().startgame = 1;
        scene.world.tick();
        scene.load();
    }

    // At the first shop with no coins, a press on a price opens the coins-short window.
    void openShortOfCoins() {
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        scene.world.tick();
        ASSERT_TRUE(scene.playToShop(5, 60));
        ASSERT_EQ(scene.run().LvNumber, kFirstShopLevel);
        scene.run().coins = 0;
        ASSERT_TRUE(pointer.click(content::kFirstBuyPath));
        ASSERT_NE(scene.world.find(content::kShortOfCoinsPath), nullptr);
    }

    void watch(const char* button) {
        ASSERT_TRUE(pointer.click(button));
        for (int i = 0; i < kVideoFrames - 1; ++i) scene.world.tick();
    }

    RunSceneWorld scene;
    leaf::DesktopAds ads{scene.world};
    engine::Platform platform;
    engine::UiPointer pointer{scene.world};
};

TEST_F(NewRunAdverts, TheTalentRedrawComesWithTheEndOfTheView) {
    auto* draw = scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
    const auto before = draw->arrays;
    watch(content::kTalentWatchPath);
    EXPECT_EQ(draw->arrays, before);
    scene.world.random().script({12, 12, 12});
    scene.world.tick();
    EXPECT_EQ(draw->arrays, (std::array<int32_t, 3>{13, 12, 11}));
}

TEST_F(NewRunAdverts, TheCoinsShortWindowPaysTwoSkillPrices) {
    openShortOfCoins();
    scene.store->deleteKey(leaf::prefkey::PlayData);
    watch(content::kCoinsWatchPath);
    EXPECT_EQ(scene.run().coins, 0);
    scene.world.tick();
    EXPECT_EQ(scene.run().coins, 200) << "two skill prices at level 6";
    EXPECT_TRUE(scene.store->hasKey(leaf::prefkey::PlayData));
    EXPECT_EQ(scene.world.find(content::kShortOfCoinsPath), nullptr) << "closed once it paid";
}

TEST_F(NewRunAdverts, TheCoinsShortWindowStaysWhileItsViewHasNotPaid) {
    openShortOfCoins();
    watch(content::kCoinsWatchPath);
    ASSERT_TRUE(pointer.click("AdOverlay/close"));  // a moment before the end
    for (int i = 0; i < kVideoFrames; ++i) scene.world.tick();
    EXPECT_EQ(scene.run().coins, 0);
    EXPECT_NE(scene.world.find(content::kShortOfCoinsPath), nullptr);
}

TEST_F(NewRunAdverts, TheDeathPagePaysLeavesAndSaysHowMany) {
    scene.store->setInt(leaf::prefkey::trouble, 3);
    scene.store->setInt(leaf::prefkey::tianfuLv(7), 2);
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    scene.world.tick();
    ASSERT_TRUE(scene.playToShop(5, 60));  // past level 1, where every advert redraws talents
    scene.run().Allend();
    ASSERT_NE(scene.world.find(content::kDeathWatchPath), nullptr);
    ASSERT_EQ(scene.run().LvNumber, kFirstShopLevel);
    const int32_t before = scene.store->getInt(leaf::prefkey::gold_leaf);
    watch(content::kDeathWatchPath);
    scene.world.tick();
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), before + 6)
        << "the advert's leaves for a run that ended before level 10";
    const std::string said = scene.run().deadtext->text;
    EXPECT_NE(said.find("\n观看广告又获得金叶子X6"), std::string::npos) << said;
    EXPECT_EQ(scene.world.find(content::kDeathWatchPath), nullptr) << "the advert is used";
    ASSERT_TRUE(pointer.click("AdOverlay/close"));
    scene.world.tick();
    ASSERT_TRUE(pointer.click(content::kSettlementButtonPath));
    scene.world.tick();
    EXPECT_EQ(scene.world.sceneName(), "homepage");
}

}  // namespace
}  // namespace leafroad_test
