// The hub's one-time advert: 1000 leaves for a watched view that the button asked for, once per
// installation, with its button gone for good afterwards.
#include <gtest/gtest.h>

#include "game/data/pref_keys.h"
#include "game/data/scene_paths.h"
#include "game/data/wallet.h"
#include "game/home/FirstPageControl.h"
#include "game/services/ads.h"
#include "tests/game/services_ads_fixture.h"

namespace leafroad_test {
namespace {

// Runs leaf::ads in a small world whose only lasting state is the MemoryStore passed in, so two
// HubAdvert objects sharing a store act as two launches of one installation. The constructor
// installs the store and the platform and fills in the offer's config and buttons before its
// single tick. From there a test either calls watch(), which goes through the button, or posts
// OnReward straight to the offer's object. What was paid is read back from the store, and the
// button's state from the offer.
class HubAdvert {
public:
    explicit HubAdvert(std::shared_ptr<engine::MemoryStore> s) : store(std::move(s)) {
        world.setStore(store);
        bridge.attach(platform);
        world.setPlatform(&platform);
        hub =
            &world.create(std::string(leaf::scenepath::kHubControl)).add<leaf::FirstPageControl>();
        hub->enabled = false;
        offer = &world.create("adsbutton").add<leaf::ads>();
        offer->config = testAdConfig();
        offer->button = stubPage(world, "adbutton", true);
        offer->initbtn = stubButton(world, "initbtn");
        world.tick();
    }

    void watch() {
        offer->initbtn->get<engine::UiButton>()->click();
        world.tick();
        world.tick();  // the button hides on the tick after the bonus
    }

    std::shared_ptr<engine::MemoryStore> store;
    engine::World world;
    InstantAds bridge{world};
    engine::Platform platform;
    leaf::FirstPageControl* hub = nullptr;
    leaf::ads* offer = nullptr;
};

TEST(HubAdvert, PaysAThousandLeavesOncePerInstallation) {
    auto store = std::make_shared<engine::MemoryStore>();
    // Starting from 50 shows that the bonus is added to the balance: 50 + 1000 = 1050, where an
    // overwrite would leave 1000.
    store->setInt(leaf::prefkey::gold_leaf, 50);
    {
        HubAdvert h(store);
        h.watch();
        EXPECT_EQ(store->getInt(leaf::prefkey::gold_leaf), 1050);
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 1050);
        EXPECT_EQ(store->getInt(leaf::prefkey::gg_leaf), 1);
        EXPECT_FALSE(h.offer->button->activeSelf());
        h.world.post(h.offer->gameObject().handle(), "OnReward");
        h.world.tick();
        EXPECT_EQ(store->getInt(leaf::prefkey::gold_leaf), 1050) << "a second report pays nothing";
    }
    // The inner block has destroyed the first world, so the store is all that carries over. The
    // constructor's own tick is enough for the new offer to hide its button.
    HubAdvert restarted(store);
    EXPECT_FALSE(restarted.offer->button->activeSelf());
}

TEST(HubAdvert, ARewardTheButtonDidNotAskForPaysNothing) {
    HubAdvert h(std::make_shared<engine::MemoryStore>());
    h.world.post(h.offer->gameObject().handle(), "OnReward");
    h.world.tick();
    EXPECT_EQ(h.store->getInt(leaf::prefkey::gold_leaf), 0);
    EXPECT_TRUE(h.offer->button->activeSelf());
}

}  // namespace
}  // namespace leafroad_test
