// The road: how fast carriers, the shop and the ground move, the one chest of every carrier, the
// shop's meeting with the hero, the ground picture of each difficulty and leaving the shop.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "tests/engine/event_recorder.h"
#include "tests/game/run_road_world.h"

namespace leafroad_test {
namespace {

// Builds a fresh scene for each case, drops one carrier, shop or ground strip into it, runs a
// fixed number of ticks and then reads positions, counters and page states. Rows of a case table
// share one body, and a trace label names the row that failed. Because things move a little each
// tick, the starting positions and trigger radii decide what is met and when. The shop tests share
// a fixture that prepares the pages first and then puts the shop on the hero. Objects that may
// vanish during a run are held by handle, which turns false once they are gone.
constexpr int kSecond = 60;  // ticks

struct SpeedCase {
    int32_t multiplier;
    bool heroWalks;
    // The expected speed is twice chaseSpeed times the multiplier: 0.5 gives 1 unit a second at x1
    // and 3 at x3.
    float carrierPerSecond;  // for chaseSpeed 0.5
    float shopPerSecond;     // for Speed 1
    float scrollPerSecond;   // for the default 0.02
};

TEST(RoadSpeeds, CarrierAndShopFollowTheSpeedFactorAndTheGroundDoesNot) {
    const SpeedCase cases[] = {
        {1, true, 1.0f, 1.0f, 0.02f},
        {3, true, 3.0f, 3.0f, 0.02f},
        {3, false, 0, 0, 0},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE("x" + std::to_string(c.multiplier) + (c.heroWalks ? " walking" : " standing"));
        RoadWorld road;
        road.rw.run().Multiplier = c.multiplier;
        road.rw.stats().move = c.heroWalks;
        // Neither the carrier nor the shop gets a trigger, and even at x3 they end at x = 9 and x
        // = 1.5, well short of the hero at -1.5, so nothing but walking changes their positions.
        engine::GameObject& carrier = road.carrier({12, -2.9f, 0}, 0.5f);
        engine::GameObject& shop = road.shop({4.5f, -2.003793f, 0}, 1.0f).gameObject();
        leaf::ground_control& ground = road.strip({}, "road");
        road.ticks(kSecond);
        EXPECT_NEAR(12 - carrier.position().x, c.carrierPerSecond, 1e-3);
        EXPECT_FLOAT_EQ(carrier.position().y, -2.9f);
        EXPECT_NEAR(4.5f - shop.position().x, c.shopPerSecond, 1e-3);
        EXPECT_NEAR(ground.renderer()->uvOffsetX, c.scrollPerSecond, 1e-5);
    }
}

struct ChestCase {
    const char* name;
    engine::Vec3 carrierAt;
    float trigger;  // 0: the carrier cannot touch the hero
    engine::Vec3 heroAt;
};

// At 1 unit a second the first carrier needs about half a second to reach x = -3. The second
// starts 3.5 units right of the hero, and its radius of 0.7 plus the hero's 0.35 exceeds their
// height difference of 0.9. The third moves about 0.017 in its first tick, from -2.995 to beyond
// -3 while on the hero, so both ways of giving a chest fall together and must still add up to one.
TEST(ChestCarrier, GivesExactlyOneChestTouchedOrNot) {
    const ChestCase cases[] = {
        {"walks past x = -3 untouched", {-2.5f, -2.9f, 0}, 0, kHeroAt},
        {"touches the hero", {2.0f, -2.9f, 0}, 0.7f, kHeroAt},
        {"touches the hero as it passes x = -3", {-2.995f, -2.9f, 0}, 0.7f, {-3.0f, -2.0f, 0}},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoadWorld road;
        road.rw.world.find("3")->setPosition(c.heroAt);
        engine::ObjectHandle carrier = road.carrier(c.carrierAt, 0.5f, c.trigger).handle();
        // The chest may only be counted once the carrier is gone. The ten-second cap keeps a
        // carrier that never leaves from hanging the test.
        for (int i = 0; i < 10 * kSecond && carrier; ++i) {
            EXPECT_EQ(road.rw.stats().boxnumber, 0);
            if (c.trigger == 0) {
                EXPECT_GE(carrier->position().x, -3.0f);
            }
            road.ticks(1);
        }
        EXPECT_FALSE(carrier);
        // Another second of ticks would expose a second chest handed out late.
        road.ticks(kSecond);
        EXPECT_EQ(road.rw.stats().boxnumber, 1);
    }
}

// A standing hero stops carriers from moving, so this one starts already beyond -3 to show that
// the limit check does not depend on walking.
TEST(ChestCarrier, PastTheLimitItGivesItsChestEvenWhileTheHeroStands) {
    RoadWorld road;
    road.rw.stats().move = false;
    engine::ObjectHandle carrier = road.carrier({-3.5f, -2.9f, 0}, 0.5f).handle();
    road.ticks(1);
    EXPECT_FALSE(carrier);
    EXPECT_EQ(road.rw.stats().boxnumber, 1);
}

// The shop placed just right of the hero, touching it at the next contact step, with the shop page
// recording what it is asked to do.
class ShopMeeting : public ::testing::Test {
protected:
    // Points the controller at a new page that records calls, in place of the scene's own. The
    // page and both buttons start hidden, so a later active state can only come from the meeting.
    // Health is set to half so that an unwanted heal would show.
    void SetUp() override {
        engine::GameObject& page = road.rw.world.create("shoppage");
        page.add<engine::test::Recorder>(pageEvents, "shoppage");
        page.setActive(false);
        run().shoppage = page.handle();
        for (auto* button : {&run().openboxButton, &run().openboxcloseButton})
            *button = stubPage(road.rw.world, "openbox");
        run().pausegame = true;  // as the level loop leaves it for a shop stop
        stats().maxhealth = 1000;
        stats().health = 500;
    }

    // The centres are 0.5 apart while the radii add up to 0.95, so one tick is enough for contact.
    // The returned reference is good only while the shop exists; a test that lets it walk off must
    // take a handle.
    leaf::shopcontrol& meet() {
        leaf::shopcontrol& shop = road.shop({kHeroAt.x + 0.5f, kHeroAt.y, 0}, 1.0f, 0.6f);
        road.ticks(1);
        return shop;
    }

    leaf::gamecontrol& run() { return road.rw.run(); }
    leaf::playerParameter& stats() { return road.rw.stats(); }
    bool pageShown() { return run().shoppage->activeSelf(); }

    RoadWorld road;
    engine::test::EventList pageEvents;
};

TEST_F(ShopMeeting, BetweenWavesItStopsTheHeroAndOpensThePageAndTheChestButtons) {
    leaf::shopcontrol& shop = meet();
    EXPECT_FALSE(stats().move);
    EXPECT_TRUE(pageShown());
    EXPECT_TRUE(run().openboxButton->activeSelf());
    EXPECT_TRUE(run().openboxcloseButton->activeSelf());
    EXPECT_EQ(engine::test::only(pageEvents, "shoppage.UpdateTianFu").size(), 1u);
    EXPECT_TRUE(road.rw.world.log().contains("meet player"));
    EXPECT_EQ(stats().health, 500);
    // With the hero stopped by the meeting, the shop has to stay where it is for a whole second.
    const float x = shop.gameObject().position().x;
    road.ticks(kSecond);
    EXPECT_FLOAT_EQ(shop.gameObject().position().x, x);
}

TEST(ShopHeal, TheSupplyTalentHealsATenthOfMaximumHealthOnMeeting) {
    struct Case {
        int32_t shoperaddblood;
        int64_t health, maxhealth, healed;
    };
    // The heal is maxhealth / 10 in whole numbers, capped at the maximum: 950 + 100 stops at 1000,
    // and 1009 / 10 gives 100, so 100 becomes 200. Without the talent, health stays at 500.
    const Case cases[] = {
        {0, 500, 1000, 500}, {1, 500, 1000, 600}, {1, 950, 1000, 1000}, {1, 100, 1009, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + "/" + std::to_string(c.maxhealth));
        RoadWorld road;
        road.rw.run().shoperaddblood = c.shoperaddblood;
        road.rw.stats().maxhealth = c.maxhealth;
        road.rw.stats().health = c.health;
        road.shop({kHeroAt.x + 0.5f, kHeroAt.y, 0}, 1.0f, 0.6f);
        road.ticks(1);
        EXPECT_EQ(road.rw.stats().health, c.healed);
    }
}

TEST_F(ShopMeeting, WhileEnemiesAreLeftNothingHappensAndTheShopWalksPast) {
    run().EmptyNum = 3;
    run().nowempty = 3;
    engine::ObjectHandle shop = meet().gameObject().handle();
    EXPECT_TRUE(stats().move);
    EXPECT_FALSE(pageShown());
    EXPECT_FALSE(run().openboxButton->activeSelf());
    EXPECT_TRUE(engine::test::only(pageEvents, "shoppage.UpdateTianFu").empty());
    EXPECT_FALSE(road.rw.world.log().contains("meet player"));
    // From x = -1 at 1 unit a second the shop passes -5 after about 4 seconds, so 15 leaves ample
    // room.
    road.ticks(15 * kSecond);
    EXPECT_FALSE(shop);  // gone past x = -5
    EXPECT_FALSE(pageShown());
}

TEST_F(ShopMeeting, InAContinuedRunItShowsTheContinueOfferInstead) {
    // A carried save with number 1 is what marks the run as continued, so it must exist before the
    // meeting.
    road.rw.carry(1);
    engine::ObjectHandle offer = stubPage(road.rw.world, "adv");
    road.rw.hero().adv = offer;
    meet();
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_FALSE(stats().move);
    EXPECT_FALSE(pageShown());
    EXPECT_FALSE(run().openboxButton->activeSelf());
    EXPECT_FALSE(road.rw.world.log().contains("meet player"));
}

TEST_F(ShopMeeting, LeavingSavesTheRunAndLetsTheNextLevelStart) {
    run().coins = 321;
    run().LvNumber = 7;
    leaf::shopcontrol& shop = meet();
    ASSERT_TRUE(pageShown());
    shop.ShopBuyEnd();
    EXPECT_TRUE(road.rw.world.log().contains("leave shop"));
    EXPECT_FALSE(pageShown());
    EXPECT_TRUE(stats().move);
    EXPECT_FALSE(run().pausegame);
    // Read before the next tick, because that tick raises LvNumber to 8 while the save must still
    // hold the level just finished, 7.
    std::optional<leaf::SaveData> saved = leaf::readRunSave(*road.rw.store, road.rw.world.log());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, 321);
    EXPECT_EQ(saved->LvNumber, 7);
    road.ticks(1);
    EXPECT_EQ(run().LvNumber, 8);  // level 7 has started
}

struct PictureCase {
    int32_t trouble;
    std::vector<std::string> maps;
    const char* shown;
};

TEST(GroundPicture, FollowsTheDifficultyWhenThereIsOneForIt) {
    const std::vector<std::string> three = {"easy", "hard", "hell"};
    // Difficulties 1, 2 and 3 pick the first, second and third picture, and 0 picks the third as
    // well. When the list is too short for the pick, as with 3 and two pictures, the strip keeps
    // the picture it was built with.
    const PictureCase cases[] = {
        {1, three, "easy"},
        {2, three, "hard"},
        {3, three, "hell"},
        {0, three, "hell"},
        {3, {"easy", "hard"}, "road"},
        {2, {"easy"}, "road"},
        {1, {}, "road"},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE("trouble " + std::to_string(c.trouble) + " with " +
                     std::to_string(c.maps.size()) + " pictures");
        RoadWorld road;
        // Stored before the strip is created, so the choice is in place whenever the strip reads
        // it.
        road.rw.store->setInt(leaf::prefkey::trouble, c.trouble);
        leaf::ground_control& ground = road.strip(c.maps, "road");
        road.ticks(1);
        EXPECT_EQ(ground.renderer()->sprite, c.shown);
    }
}

}  // namespace
}  // namespace leafroad_test
