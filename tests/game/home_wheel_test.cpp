// The lucky wheel's rules on a world of the hub controller and the panel alone: what a spin
// costs, the prize each slot pays, the halo's speed over a spin in game time, the buttons during
// a spin, and a drawn prize granted exactly once however the spin ends.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"
#include "game/data/scene_paths.h"
#include "game/data/wallet.h"
#include "game/home/FirstPageControl.h"
#include "game/home/RotaryTablePanel.h"
#include "game/home/startgame.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;

// Each test runs against the current world and one store. Replacing the world while keeping the
// store is how a restart is played, so what survives a restart is exactly what was saved. The hub
// and panel pointers belong to the current world and must be set again whenever it is replaced.
class Wheel : public ::testing::Test {
protected:
    Wheel() { open(); }

    // A fresh world on the same store, as a new start of the game would be.
    void open(uint64_t seed = 11) {
        fresh(seed);
        engine::World& w = *worldHolder;
        engine::GameObject& canvas = w.create(std::string(leaf::scenepath::kHubControl));
        hub = &canvas.add<leaf::FirstPageControl>();
        engine::GameObject& page = w.create("wheel", &canvas);
        panel = &page.add<leaf::RotaryTablePanel>();
        engine::GameObject& draw = w.create("drawBtn", &page);
        draw.add<engine::UiButton>();
        panel->drawBtn = draw.handle();
        panel->Btn1 = w.create("Btn1", &page).handle();
        panel->Btn2 = w.create("Btn2", &page).handle();
        engine::GameObject& slots = w.create("slots", &page);
        // Slot i sits at x = 10 * i, so the halo's x alone tells where it rests: 70 means slot 7.
        for (int i = 0; i < 10; ++i)
            w.create("slot" + std::to_string(i), &slots).add<engine::UiRect>().x =
                static_cast<float>(10 * i);
        panel->rewardImgTran = slots.handle();
        engine::GameObject& halo = w.create("halo", &page);
        halo.add<engine::UiRect>();
        panel->HaloImgTransform = halo.handle();
        w.tick();
    }

    // A new start of the game at the title, with no hub.
    void openTitle() {
        fresh(11);
        // Both pointers led into the world that fresh() has just destroyed, and the title has
        // nothing to replace them with.
        hub = nullptr;
        panel = nullptr;
        worldHolder->create("Canvas").add<leaf::startgame>();
        worldHolder->tick();
    }

    // Destroys the previous world, so pointers into it are dead afterwards, but hands the same
    // store to the new one. The seed fixes the prizes of unscripted spins.
    void fresh(uint64_t seed) {
        worldHolder = std::make_unique<engine::World>();
        worldHolder->setStore(store);
        worldHolder->log().setCapture(true);
        worldHolder->setRandom(std::make_unique<engine::Random>(seed));
    }

    engine::World& world() { return *worldHolder; }
    void click() { panel->drawBtn->get<engine::UiButton>()->click(); }
    // Ticks until the spin's prize is granted; false when it is not within a minute.
    bool playOut() {
        // 3600 ticks are a minute at 60 a second. The result is also true when no spin was
        // running, so a refused click has to be caught by the caller's other checks.
        for (int i = 0; i < 3600 && panel->isOnClickPlaying; ++i) world().tick();
        return !panel->isOnClickPlaying;
    }
    // A spin paid from `leaves` whose prize is slot `slot`.
    void spin(int32_t leaves, int slot) {
        // Sets the balance rather than adding to it, and the slot is scripted before the click
        // because the prize is drawn during the click.
        store->setInt(key::gold_leaf, leaves);
        world().random().script({slot});
        click();
    }
    float haloX() { return panel->HaloImgTransform->get<engine::UiRect>()->x; }
    bool shown(engine::ObjectHandle h) { return h->activeSelf(); }

    // Declared before worldHolder, so at the end of a test the world is destroyed while the
    // fixture still holds the store.
    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    std::unique_ptr<engine::World> worldHolder;
    leaf::FirstPageControl* hub = nullptr;
    leaf::RotaryTablePanel* panel = nullptr;
};

TEST_F(Wheel, ASpinCostsAHundredStoredLeaves) {
    struct Case {
        const char* name;
        std::optional<int32_t> stored;  // absent: text under the key
        bool spins;
    };
    const Case cases[] = {
        {"exactly a hundred", 100, true}, {"one short", 99, false}, {"negative", -400, false},
        {"text", std::nullopt, false},    {"plenty", 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's spin was never played out and its recorded prize is still stored;
        // without this the new world would pay it into the balance under test.
        store->deleteAll();
        open();
        if (c.stored)
            store->setInt(key::gold_leaf, *c.stored);
        else
            store->setString(key::gold_leaf, "many");
        world().random().script({0});  // a pet stone: the leaves show the price alone
        click();
        EXPECT_EQ(panel->isOnClickPlaying, c.spins);
        // 5000 becomes 4900 and 99 stays 99. Text counts as 0, while -400 stays -400 in the store
        // although the balance reads 0.
        const int32_t after = c.spins ? *c.stored - 100 : c.stored.value_or(0);
        // A damaged negative balance reads as none and is left as it is.
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), std::max(after, 0));
        if (c.stored) {
            EXPECT_EQ(store->getInt(key::gold_leaf), after);
        }
        // The prize is recorded at the click, before the halo has moved, which is what lets a
        // later start pay a spin that was cut off.
        EXPECT_EQ(store->hasKey(key::wheel_prize), c.spins);
        // The case with 5000 leaves is the telling one: its remaining 4900 could pay for another
        // spin, whereas 100 leaves nothing to take.
        click();  // a second press during the spin changes nothing
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), std::max(after, 0));
    }
}

TEST_F(Wheel, EachSlotPaysItsPrizeWhenTheHaloStopsThere) {
    struct Case {
        int slot;
        std::string_view key;
        int32_t gain;
    };
    const Case cases[] = {
        {0, key::pet_strone, 1},     {1, key::gold_leaf, 50},     {2, key::petinit_strone, 2},
        {3, key::gold_leaf, 80},     {4, key::petinit_strone, 1}, {5, key::gold_leaf, 588},
        {6, key::gold_leaf, 100},    {7, key::gold_leaf, 150},    {8, key::gold_leaf, 10},
        {9, key::heroskinshards, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        store->deleteAll();
        // Starting from 3 shows that a prize is added and does not overwrite the count: slot 2
        // must end at 3 + 2 = 5.
        store->setInt(key::pet_strone, 3);
        store->setInt(key::petinit_strone, 3);
        store->setInt(key::heroskinshards, 3);
        // Exactly the price is stored, so the balance afterwards is the prize alone. The panel is
        // not rebuilt between cases, so later spins start with the halo on the previous prize.
        spin(100, c.slot);
        ASSERT_TRUE(playOut());
        EXPECT_TRUE(panel->drawEnd);
        EXPECT_FLOAT_EQ(haloX(), static_cast<float>(10 * c.slot)) << "the halo rests on it";
        const bool leaves = c.key == key::gold_leaf;
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), leaves ? c.gain : 0);
        EXPECT_EQ(store->getInt(key::gold_leaf), leaves ? c.gain : 0);
        if (!leaves) {
            EXPECT_EQ(store->getInt(c.key), 3 + c.gain);
        }
        EXPECT_FALSE(store->hasKey(key::wheel_prize));
        // Two more seconds of frames, to catch a second payment or a halo that moves on.
        for (int i = 0; i < 120; ++i) world().tick();
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), leaves ? c.gain : 0)
            << "granted once";
        EXPECT_FLOAT_EQ(haloX(), static_cast<float>(10 * c.slot)) << "and it stays there";
    }
}

TEST_F(Wheel, TheHaloSpeedsUpThenSlowsDownInGameTime) {
    spin(100, 3);
    std::vector<float> steps{panel->rewardTime};
    double winning = -1;
    const double started = world().time().time;
    for (int i = 0; i < 600 && winning < 0; ++i) {
        world().tick();
        // Keeps a value only when it differs from the last one, which reduces hundreds of frames
        // to the distinct steps of the curve.
        if (std::fabs(panel->rewardTime - steps.back()) > 1e-4f) steps.push_back(panel->rewardTime);
        if (panel->drawWinning) winning = world().time().time - started;
    }
    // The value falls as the halo speeds up and rises as it slows down, 0.1 at a time.
    const std::vector<float> curve = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f,
                                      0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    ASSERT_EQ(steps.size(), curve.size());
    for (size_t i = 0; i < curve.size(); ++i) EXPECT_NEAR(steps[i], curve[i], 1e-4f) << i;
    EXPECT_NEAR(winning, 4.2, 0.25) << "the curve takes 4.2 s of game time, to the frame";

    // Paused time holds the spin where it is.
    spin(100, 3);
    // A press during a spin is ignored, so the running spin must end before the next one can
    // start.
    ASSERT_TRUE(playOut());
    spin(100, 3);
    world().setTimeScale(0);
    const int halo = panel->haloIndex;
    // Ten seconds of frames, more than twice what the curve takes when time runs.
    for (int i = 0; i < 600; ++i) world().tick();
    EXPECT_TRUE(panel->isOnClickPlaying);
    EXPECT_FALSE(panel->drawWinning);
    EXPECT_EQ(panel->haloIndex, halo);
}

TEST_F(Wheel, ADrawnSlotUnderTheHaloAsTheSpinSlowsGoesRoundOnceMore) {
    spin(100, 4);
    while (!panel->drawWinning) world().tick();
    // Puts the halo on the drawn slot just as the slow phase begins, the one position where it
    // could stop without moving.
    panel->haloIndex = 4;
    panel->rewardTiming = 0;
    int steps = 0, last = panel->haloIndex;
    while (panel->isOnClickPlaying) {
        world().tick();
        // Counts changes of index between ticks; a full lap of the ten slots back to 4 gives 10.
        if (panel->haloIndex != last) ++steps, last = panel->haloIndex;
    }
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(panel->haloIndex, 4);
}

TEST_F(Wheel, TheButtonsHideDuringASpinAndReturnWithThePrize) {
    spin(100, 8);
    world().tick();
    EXPECT_FALSE(shown(panel->drawBtn));
    EXPECT_FALSE(shown(panel->Btn1));
    EXPECT_FALSE(shown(panel->Btn2));
    while (panel->isOnClickPlaying) {
        EXPECT_FALSE(shown(panel->drawBtn));
        // The price took all 100 leaves, so an early payment of slot 8's 10 would show here.
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 0)
            << "not paid before the halo stops";
        world().tick();
    }
    EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 10);
    EXPECT_TRUE(shown(panel->drawBtn));
    EXPECT_TRUE(shown(panel->Btn1));
    EXPECT_TRUE(shown(panel->Btn2));
}

TEST_F(Wheel, ASpinEndedEarlyStillPaysItsPrizeExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The lambdas capture the fixture and read panel when called, so they act on the panel that
    // open() builds for the case, not on the one alive when this table is made.
    const Case cases[] = {
        {"the panel left", [this] { panel->leave(); }},
        {"the hub left", [this] { world().destroy(panel->gameObject()); }},
        // No hook runs when the game is closed; its next start pays at the title.
        {"the game closed", [this] { openTitle(); }},
        {"the game closed, started in the hub", [this] { open(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->deleteAll();
        open();
        spin(100, 5);
        // One second in, well inside the 4.2 s curve, so the spin is cut off while the halo is
        // still moving.
        for (int i = 0; i < 60; ++i) world().tick();
        c.end();
        world().tick();
        world().tick();
        // Read from the store and not through the panel, which is null or destroyed after some of
        // the endings.
        EXPECT_EQ(store->getInt(key::gold_leaf), 588);
        EXPECT_FALSE(store->hasKey(key::wheel_prize));
        // Ten seconds would let a spin that was still running finish and pay again; the two starts
        // that follow then try both places where a recorded prize is paid.
        for (int i = 0; i < 600; ++i) world().tick();
        openTitle();
        open();
        EXPECT_EQ(store->getInt(key::gold_leaf), 588) << "and never again";
    }
}

TEST_F(Wheel, LeavingMidSpinShowsThePrizeAndTheButtons) {
    // Where the halo's speed is half a second into a spin on a panel that never had another.
    spin(100, 2);
    for (int i = 0; i < 30; ++i) world().tick();
    const float halfSecondIn = panel->rewardTime;
    store->deleteAll();
    // The measuring spin is still unfinished, so the store is emptied and the world replaced to
    // keep its prize and its speed out of what follows.
    open();

    spin(100, 7);
    for (int i = 0; i < 30; ++i) world().tick();
    panel->leave();
    EXPECT_FALSE(panel->isOnClickPlaying);
    EXPECT_TRUE(panel->drawEnd);
    // Leaving moves the halo straight to the drawn slot, 7 * 10 = 70, without playing the
    // remaining steps.
    EXPECT_FLOAT_EQ(haloX(), 70);
    EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 150);
    EXPECT_TRUE(shown(panel->drawBtn));
    // The old spin's speed curve does not reach into the next one.
    spin(100, 2);
    for (int i = 0; i < 30; ++i) world().tick();
    EXPECT_FLOAT_EQ(panel->rewardTime, halfSecondIn);
}

TEST_F(Wheel, ARecordedPrizeThatIsNoSlotPaysNothingAndIsForgotten) {
    // -1 and 10 lie just outside the slots 0 to 9; "text" stands for a value of the wrong type.
    for (const char* stored : {"text", "-1", "10", "99999"}) {
        SCOPED_TRACE(stored);
        store->deleteAll();
        if (std::string(stored) == "text")
            store->setString(key::wheel_prize, "jackpot");
        else
            store->setInt(key::wheel_prize, std::stoi(stored));
        openTitle();
        EXPECT_FALSE(store->hasKey(key::wheel_prize));
        EXPECT_EQ(store->getInt(key::gold_leaf), 0);
        // Slot 0 pays a pet stone, so a bad record mistaken for 0 would show up here.
        EXPECT_EQ(store->getInt(key::pet_strone), 0);
    }
}

TEST_F(Wheel, TheRunWideGeneratorDrawsThePrizeSoASeedReplaysIt) {
    std::vector<int> first;
    for (int pass = 0; pass < 2; ++pass) {
        store->deleteAll();
        open(4242);
        std::vector<int> drawn;
        for (int i = 0; i < 5; ++i) {
            store->setInt(key::gold_leaf, 100);
            click();
            // The slot is already known right after the click, and the halo only plays towards it.
            drawn.push_back(panel->rewardIndex);
            ASSERT_TRUE(playOut());
        }
        if (pass == 0)
            first = drawn;
        else
            EXPECT_EQ(drawn, first);
    }
    engine::Random same(4242);
    // Holds only while the spin's draw is the first one taken from the world's generator, so
    // start-up code that draws a number would break it.
    EXPECT_EQ(first.front(), same.range(0, 10));
}

}  // namespace
}  // namespace leafroad_test
