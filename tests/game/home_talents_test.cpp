// The talent page's rules on a world of the hub controller and the page alone: what a level
// costs, when a press buys nothing, the lines and bars it shows, the leaf talent's cut back to
// its cap, and stored values a damaged or edited store may hold.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"
#include "game/data/scene_paths.h"
#include "game/data/wallet.h"
#include "game/home/FirstPageControl.h"
#include "game/home/tianfu.h"

namespace leafroad_test {
namespace {

using leaf::prefkey::gold_leaf;
using leaf::prefkey::tianfuLv;

class Talents : public ::testing::Test {
protected:
    // The hub and the page as they are when the page is first shown: the stored values must be
    // in place before this.
    // Each call builds a fresh world on the same store.
    void open() {
        worldHolder = std::make_unique<engine::World>();
        engine::World& world = *worldHolder;
        world.setStore(store);
        world.log().setCapture(true);
        engine::GameObject& canvas = world.create(std::string(leaf::scenepath::kHubControl));
        hub = &canvas.add<leaf::FirstPageControl>();
        engine::GameObject& pageObject = world.create("tianfu", &canvas);
        page = &pageObject.add<leaf::tianfu>();
        for (int n = 1; n <= leaf::kHubTalentCount; ++n) {
            engine::GameObject& line = world.create("line" + std::to_string(n), &pageObject);
            line.add<engine::UiText>();
            page->tips[static_cast<size_t>(n - 1)] = line.ref<engine::UiText>();
            engine::GameObject& bar = world.create("bar" + std::to_string(n), &pageObject);
            bar.add<engine::UiRect>().scaleY = 0.5f;
            page->LVS_list[static_cast<size_t>(n - 1)] = bar.handle();
        }
        world.tick();
        world.tick();
    }

    void storeLevel(int n, int32_t level) { store->setInt(tianfuLv(n), level); }
    std::string line(int n) { return page->tips[static_cast<size_t>(n - 1)]->text; }
    const engine::UiRect& bar(int n) {
        return *page->LVS_list[static_cast<size_t>(n - 1)]->get<engine::UiRect>();
    }

    void tick() { worldHolder->tick(); }

    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    std::unique_ptr<engine::World> worldHolder;
    leaf::FirstPageControl* hub = nullptr;
    leaf::tianfu* page = nullptr;
};

TEST_F(Talents, APressBuysTheNextLevelWhenTheBalancePaysAndTheCapAllows) {
    struct Case {
        int talent;
        int32_t level, balance;
        int32_t levelAfter, balanceAfter;
    };
    const Case cases[] = {
        {1, 0, 10, 1, 0},         // exactly the price leaves nothing
        {1, 0, 9, 0, 9},          // one leaf short
        {3, 6, 700, 7, 60},       // the last doubled price
        {1, 7, 999, 7, 999},      // from level 7 on a level costs 1000
        {6, 7, 1000, 8, 0},       //
        {8, 999, 1000, 1000, 0},  // up to the cap
        {2, 1000, 5000, 1000, 5000},
        {7, 4, 800, 5, 0},
        {7, 5, 999, 5, 999},
        {7, 49, 1000, 50, 0},
        {7, 50, 5000, 50, 5000},
        {9, 0, 1000, 1, 0},
        {9, 4, 999, 4, 999},
        {9, 4, 1000, 5, 0},
        {9, 5, 5000, 5, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("talent " + std::to_string(c.talent) + " at " + std::to_string(c.level) +
                     " with " + std::to_string(c.balance));
        store->deleteAll();
        store->setInt(gold_leaf, c.balance);
        storeLevel(c.talent, c.level);
        open();
        page->uptianfu(c.talent);
        EXPECT_EQ(page->level(c.talent), c.levelAfter);
        EXPECT_EQ(store->getInt(tianfuLv(c.talent)), c.levelAfter);
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), c.balanceAfter);
        EXPECT_EQ(store->getInt(gold_leaf), c.balanceAfter);
        for (int other = 1; other <= leaf::kHubTalentCount; ++other)
            if (other != c.talent) {
                EXPECT_EQ(page->level(other), 0) << "talent " << other;
            }
    }
}

TEST_F(Talents, NumbersThatNameNoTalentBuyNothing) {
    store->setInt(gold_leaf, 100000);
    open();
    for (int32_t number : {0, 10, -1, INT_MIN, INT_MAX}) page->uptianfu(number);
    EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 100000);
    for (int n = 1; n <= leaf::kHubTalentCount; ++n) EXPECT_EQ(page->level(n), 0);
}

TEST_F(Talents, TheLineShowsTheLevelAndTheNextPrice) {
    struct Case {
        int talent;
        int32_t level;
        const char* line;
    };
    const Case cases[] = {
        {1, 0, "等级：0 升级消耗：10叶"},   {1, 6, "等级：6 升级消耗：640叶"},
        {1, 7, "等级：7 升级消耗：1000叶"}, {8, 1000, "等级：1000 升级消耗：1000叶"},
        {7, 0, "等级：0 升级消耗：50叶"},   {7, 4, "等级：4 升级消耗：800叶"},
        {7, 5, "等级：5 升级消耗：1000叶"}, {7, 50, "等级：50 已满级"},
        {9, 0, "等级：0 升级消耗：1000叶"}, {9, 5, "等级：5 升级消耗：1000叶"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        store->deleteAll();
        storeLevel(c.talent, c.level);
        open();
        EXPECT_EQ(line(c.talent), c.line);
    }
}

TEST_F(Talents, TheBarFillsByTheLevelOverTheCapAndKeepsItsHeight) {
    storeLevel(1, 250);
    storeLevel(7, 10);
    storeLevel(9, 4);
    store->setInt(gold_leaf, 5000);
    open();
    EXPECT_FLOAT_EQ(bar(1).scaleX, 0.25f);
    EXPECT_FLOAT_EQ(bar(7).scaleX, 0.2f);
    EXPECT_FLOAT_EQ(bar(9).scaleX, 0.8f);
    EXPECT_FLOAT_EQ(bar(2).scaleX, 0);
    page->uptianfu(9);
    EXPECT_FLOAT_EQ(bar(9).scaleX, 1);
    EXPECT_FLOAT_EQ(bar(9).scaleY, 0.5f);
}

TEST_F(Talents, LeafTalentLevelsOverTheCapAreRefundedOnce) {
    storeLevel(7, 53);
    store->setInt(gold_leaf, 100);
    open();
    EXPECT_EQ(page->level(7), 50);
    EXPECT_EQ(store->getInt(tianfuLv(7)), 50);
    EXPECT_EQ(store->getInt(gold_leaf), 3100);
    EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 3100);
    EXPECT_EQ(line(7), "等级：50 已满级");
    tick();
    EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), 3100) << "the refund is paid once";
}

// Values a damaged or edited store may hold: the page shows them without crashing, a press never
// leaves a balance below zero or a level outside 0 to the cap, and nothing overflows.
TEST_F(Talents, HostileStoredValuesNeverCrashOrGoBelowZero) {
    struct Case {
        const char* name;
        std::optional<int32_t> leaves;  // absent: stored as text
        int talent;
        std::optional<int32_t> level;  // absent: stored as text
        int32_t levelAfter, balanceAfter;
        const char* lineAfter;
    };
    const Case cases[] = {
        {"negative balance", -500, 1, 0, 0, 0, "等级：0 升级消耗：10叶"},
        {"balance as text", std::nullopt, 1, 0, 0, 0, "等级：0 升级消耗：10叶"},
        {"negative level", 10, 1, -3, 1, 0, "等级：1 升级消耗：20叶"},
        {"level as text", 10, 2, std::nullopt, 1, 0, "等级：1 升级消耗：20叶"},
        {"huge level", 5000, 3, INT_MAX, INT_MAX, 5000, "等级：2147483647 升级消耗：1000叶"},
        {"huge fame level", 5000, 9, INT_MAX, INT_MAX, 5000, "等级：2147483647 升级消耗：1000叶"},
        {"huge leaf level", 0, 7, INT_MAX, 50, INT_MAX, "等级：50 已满级"},
        {"huge balance", INT_MAX, 4, 0, 1, INT_MAX - 10, "等级：1 升级消耗：20叶"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->deleteAll();
        if (c.leaves)
            store->setInt(gold_leaf, *c.leaves);
        else
            store->setString(gold_leaf, "lots");
        if (c.level)
            storeLevel(c.talent, *c.level);
        else
            store->setString(tianfuLv(c.talent), "high");
        open();
        page->uptianfu(c.talent);
        tick();
        EXPECT_EQ(page->level(c.talent), c.levelAfter);
        EXPECT_EQ(leaf::balance(*store, leaf::Currency::GoldLeaves), c.balanceAfter);
        EXPECT_EQ(line(c.talent), c.lineAfter);
        EXPECT_GE(bar(c.talent).scaleX, 0);
        EXPECT_LE(bar(c.talent).scaleX, 1);
    }
}

}  // namespace
}  // namespace leafroad_test
