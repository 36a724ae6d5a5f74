// What each run advert pays when its view completes: the formulas by level, difficulty and
// talent 7, the offer the pending flags choose, the level-1 redraw, and one payment per view.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/pref_keys.h"
#include "game/services/ad_rewards.h"
#include "tests/game/services_ads_fixture.h"

namespace leafroad_test {
namespace {

// Checks the advert payments at two depths: the pure formulas from tables, then whole button
// presses in an AdWorld, where a watch button asks its bridge for a view and the completed view
// reports OnReward to one shared listener object. That listener has to work out which offer the
// reward belongs to, so the tests set up run, hero and store state before the press and look at
// coins, leaves, flags and the saved run after it. The death table serves both depths. Bridges
// that record their calls show who asked for a view.
struct DeathCase {
    int32_t LvNumber, trouble, tianfu7, leaves;
};

// All rows fit (LvNumber / 10 + 1) * m + tianfu7 with integer division, where m is 1, 2 and 4 for
// trouble 1, 2 and 3, and 1 for the values 0 and 4 outside that range. For 57, 3, 12 that is 6 * 4
// + 12 = 36. The pair 9 and 10 pins the step between two tens.
const DeathCase kDeathCases[] = {
    {9, 1, 0, 1},  {10, 1, 0, 2}, {57, 3, 12, 36}, {57, 2, 0, 12},
    {30, 0, 5, 9}, {30, 4, 5, 9}, {99, 2, 3, 23},  {1, 3, 0, 4},
};

TEST(AdRewardFormulas, DeathLeavesByLevelDifficultyAndTalentSeven) {
    for (const DeathCase& c : kDeathCases) {
        SCOPED_TRACE(testing::Message() << "LvNumber " << c.LvNumber << " trouble " << c.trouble);
        EXPECT_EQ(leaf::deathAdLeaves(c.LvNumber, c.trouble, c.tianfu7), c.leaves);
    }
}

TEST(AdRewardFormulas, CoinsAreOneAndTwoSkillPrices) {
    struct Case {
        int32_t LvNumber, shop, coins;
    };
    // The first three rows fit 88 + 2 * LvNumber for one price, so level 20 gives 128, and twice
    // that, 256, for the coins offer. The last row requires both results to stop at the 32-bit
    // maximum instead of wrapping.
    for (const Case& c : {Case{2, 92, 184}, Case{6, 100, 200}, Case{20, 128, 256},
                          Case{2147483647, 2147483647, 2147483647}}) {
        SCOPED_TRACE(c.LvNumber);
        EXPECT_EQ(leaf::shopAdCoins(c.LvNumber), c.shop);
        EXPECT_EQ(leaf::coinAdCoins(c.LvNumber), c.coins);
    }
}

TEST(RunAdverts, EachOfferSetsItsOwnBridgeUpOnceWithTheConfiguredIds) {
    AdWorld w;
    // Several ticks are run because setup happens during a tick: repeating it would show up as
    // extra bridges or as a second entry in inits.
    for (int i = 0; i < 3; ++i) w.world.tick();
    ASSERT_EQ(w.ads.made.size(), w.offers().size()) << "one bridge per offer";
    for (const auto& made : w.ads.made) {
        EXPECT_EQ(made->listener, w.reward->gameObject().handle());
        EXPECT_EQ(made->inits,
                  (std::vector<std::pair<std::string, std::string>>{{"desktop", "1000001"}}));
    }
    for (leaf::RunAdOffer* o : w.offers()) EXPECT_EQ(o->sureinit, 1);
}

// Each watch button asks its own offer's bridge for a view with the placement id; the others
// stay untouched.
TEST(RunAdverts, AWatchButtonShowsOnItsOwnOffersBridge) {
    AdWorld w;
    w.run().LvNumber = 20;
    w.press(w.coinsOffer->initbtn);
    const std::vector<std::string> once{"2000001"};
    for (size_t i = 0; i < w.offers().size(); ++i) {
        SCOPED_TRACE(i);
        const bool coins = w.offers()[i] == w.coinsOffer;
        // Comparing by index relies on the bridges having been made in the same order as offers()
        // lists their owners.
        EXPECT_EQ(w.ads.made[i]->shows, coins ? once : std::vector<std::string>{});
    }
}

TEST(RunAdverts, NothingIsSetUpBeforeThePlayerCameThroughTheTitle) {
    RunWorld w;
    InstantAds ads(w.world);
    engine::Platform platform;
    ads.attach(platform);
    w.world.setPlatform(&platform);
    w.load();
    // Everything else needed for setup is in place, platform included, so startgame is the one
    // thing that can hold the bridge back.
    w.carry(0);  // startgame still 0
    auto& offer = w.world.create(leaf::kRunAdsObject).add<leaf::saveads>();
    w.world.tick();
    EXPECT_EQ(offer.sureinit, 0);
    EXPECT_TRUE(ads.made.empty());
}

TEST(RunAdverts, CoinOffersPayByTheNextLevelNumberAndSaveTheRun) {
    auto continueWatch = [](AdWorld& w) { return w.continueOffer->initbtn; };
    auto coinsWatch = [](AdWorld& w) { return w.coinsOffer->initbtn; };
    struct Case {
        const char* name;
        engine::ObjectHandle (*button)(AdWorld&);
        int32_t LvNumber, coins, showshop;
    };
    // Both offers follow the same price: at 20 the continue offer pays 88 + 40 = 128 and the coins
    // offer twice that, 256; at 11 the latter pays 2 * 110 = 220.
    const Case cases[] = {
        {"continue offer", continueWatch, 20, 128, 1},
        {"continue offer", continueWatch, 6, 100, 1},
        {"coins short", coinsWatch, 20, 256, 0},
        {"coins short", coinsWatch, 11, 220, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.LvNumber);
        AdWorld w(1);
        w.run().LvNumber = c.LvNumber;
        w.run().coins = 7;
        w.press(c.button(w));
        EXPECT_EQ(w.run().coins, 7 + c.coins);
        // The world starts with number 1. The continue offer uses it up, while the coins offer has
        // no business with it and must leave it at 1; showshop serves here to tell the two apart.
        EXPECT_EQ(w.carried->number, c.showshop == 1 ? 0 : 1);
        EXPECT_TRUE(w.store->hasKey(leaf::prefkey::PlayData));
        // The shop page opens on the run controller's next tick.
        w.world.tick();
        EXPECT_EQ(w.run().shoppage->activeSelf(), c.showshop == 1);
    }
}

TEST(RunAdverts, TheDeathAdvertPaysLeavesFlushesAndSaysSoOnThePage) {
    for (const DeathCase& c : kDeathCases) {
        SCOPED_TRACE(testing::Message() << "LvNumber " << c.LvNumber << " trouble " << c.trouble);
        AdWorld w;
        w.store->setInt(leaf::prefkey::trouble, c.trouble);
        w.store->setInt(leaf::prefkey::tianfuLv(7), c.tianfu7);
        w.store->setInt(leaf::prefkey::gold_leaf, 100);
        w.run().LvNumber = c.LvNumber;
        // With this flag left standing, the reward must still be paid as the death page's leaves
        // and not as the continue offer's coins.
        w.hero().saveadv = 1;  // an earlier continue offer does not take this view
        w.press(w.deathOffer->initbtn);
        EXPECT_EQ(w.store->getInt(leaf::prefkey::gold_leaf), 100 + c.leaves);
        const auto& log = w.world.log().captured();
        EXPECT_NE(std::find(log.begin(), log.end(), "gold_leaf:" + std::to_string(100 + c.leaves)),
                  log.end());
        // Only the leaves are stored: a finished run must not become one that can be continued.
        EXPECT_FALSE(w.store->hasKey(leaf::prefkey::PlayData));
        // The page stays, saying what the view paid; its own button leads home.
        EXPECT_EQ(w.world.sceneName(), "playscence");
        EXPECT_TRUE(
            w.run().deadtext->text.ends_with("观看广告又获得金叶子X" + std::to_string(c.leaves)))
            << w.run().deadtext->text;
    }
}

TEST(RunAdverts, AtLevelOneEveryOfferRedrawsTheTalentsInstead) {
    AdWorld w;
    w.hero().parameter.lv = 1;
    w.run().LvNumber = 2;
    // Three equal rolls still have to give three different talents, here 13, 12 and 11. A redraw
    // that took the rolls as they come would repeat one.
    w.world.random().script({12, 12, 12});
    w.press(w.coinsOffer->initbtn);
    EXPECT_EQ(w.talents->arrays, (std::array<int32_t, 3>{13, 12, 11}));
    EXPECT_EQ(w.run().coins, 0);
    EXPECT_FALSE(w.store->hasKey(leaf::prefkey::PlayData));
}

TEST(RunAdverts, AnUnfinishedContinueViewLeavesItsFlagForTheNextCompletedView) {
    AdWorld w(1);
    w.run().LvNumber = 20;
    w.ads.completes = false;
    w.press(w.continueOffer->initbtn);
    EXPECT_EQ(w.run().coins, 0);
    EXPECT_EQ(w.hero().saveadv, 1);
    w.ads.completes = true;
    // This press is on another button, yet the flag kept from the unfinished view decides the
    // payment: 128 coins and the shop, as the continue offer would have paid.
    w.press(w.reward->initbtn);
    EXPECT_EQ(w.run().coins, 128);
    EXPECT_EQ(w.run().showshop, 1);
}

TEST(RunAdverts, ASecondRewardForOneViewPaysOnce) {
    AdWorld w;
    w.run().LvNumber = 20;
    w.press(w.coinsOffer->initbtn);
    ASSERT_EQ(w.run().coins, 256);
    // Posting by hand imitates a bridge that reports the same view twice. The first report has
    // used up the request, so this one finds nothing to pay.
    w.world.post(w.reward->gameObject().handle(), "OnReward");
    w.world.tick();
    EXPECT_EQ(w.run().coins, 256);
    EXPECT_EQ(w.ads.shows(), 1);
}

TEST(RunAdverts, ARewardWithoutAViewPaysNothing) {
    AdWorld w;
    w.run().LvNumber = 20;
    w.world.post(w.reward->gameObject().handle(), "OnReward");
    w.world.tick();
    EXPECT_EQ(w.run().coins, 0);
}

TEST(RunAdverts, DecliningTheContinueOfferLetsTheRunGoOn) {
    AdWorld w(1);
    // The run is put into the halted state that the offer appears in, so that the checks below see
    // the decline button release both the pause and the hero.
    w.run().pausegame = true;
    w.hero().parameter.move = false;
    w.press(w.continueOffer->noAds);
    EXPECT_FALSE(w.continueOffer->AdsWindows->activeSelf());
    EXPECT_TRUE(w.hero().parameter.move);
    EXPECT_FALSE(w.run().pausegame);
    EXPECT_EQ(w.carried->number, 0);
    EXPECT_EQ(w.ads.shows(), 0);
}

TEST(RunAdverts, ClosingTheCoinsWindowOnlyHidesIt) {
    AdWorld w;
    w.press(w.coinsOffer->noAds);
    EXPECT_FALSE(w.coinsOffer->AdsWindows->activeSelf());
    EXPECT_EQ(w.ads.shows(), 0);
}

}  // namespace
}  // namespace leafroad_test
