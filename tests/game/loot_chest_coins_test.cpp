// What a chest pays in coins: the plain 10 coins, converted pieces, the coin talent's bonus,
// and a full inventory turning a new piece into coins with the tip saying so.
#include <gtest/gtest.h>

#include <string>

#include "game/data/data_assets.h"
#include "game/data/inventory_add.h"
#include "game/loot/quality.h"
#include "tests/game/loot_chest_fixture.h"

namespace leafroad_test {
namespace {

// These tests open chests on a ChestWorld whose generator is scripted, then compare the run's
// coins, the listed results and the inventory with exact numbers. The first scripted number of a
// chest decides between coins and a piece and also picks the piece's row; a second one sets the
// quality unless the guarantee forces it. From there a result is paid as plain coins, converted
// because its quality is ticked, stored, or recycled for lack of room. World state and toggles
// have to be set before openbox, since the batch is settled inside that call and no tick follows.
TEST(ChestCoins, ThreeChestsInFourPayTenCoins) {
    ChestWorld w;
    w.give(1);
    // 25 is the lowest draw that pays coins, because the draws 0 to 24 give pieces.
    w.world.random().script({25});
    const int32_t coins = w.run->coins;
    w.chests->openbox();
    const leaf::Weaponsinfo coin = w.listed().at(0);
    const leaf::WeaponsItem& row = w.chests->weap->dataArray[leaf::kCoinRow];
    EXPECT_EQ(w.run->coins, coins + 10);
    EXPECT_EQ(coin.iteminfos, "类型:金币\r\n数量:10\r\n");
    // A coin result keeps quality 0 but wears the colour of quality 4, so the card's colour can't
    // be used to tell the quality.
    EXPECT_EQ(coin.Quality, 0);
    EXPECT_EQ(coin.color, leaf::kQualityColors[4]);
    EXPECT_EQ(coin.itemName, row.itemName);
    EXPECT_EQ(coin.iteminfo, row.iteminfo);
    EXPECT_EQ(coin.icon, row.icon);
    // The page's own list and the run's list must hold the same result.
    EXPECT_EQ(w.chests->weapitem[0], coin);
    EXPECT_EQ(w.run->CequipData.itemsNumber, 0);
}

struct Conversion {
    int32_t quality;
    int draw;  // of the richest table, at level 100
    int32_t coins;
};

TEST(ChestCoins, ATickedQualityIsPaidOutAndKeepsTheGoldCard) {
    // At level 100 the tier is 100 / 20 + 1 = 6, which uses the richest table with shares of 150,
    // 100, 310, 300 and 140. Each draw here is the first of its quality: 150 + 100 = 250 starts
    // quality 2, and 250 + 310 = 560 starts quality 3.
    constexpr Conversion kConversions[] = {
        {0, 0, 20}, {1, 150, 30}, {2, 250, 50}, {3, 560, 80}, {4, 860, 150}};
    for (const Conversion& c : kConversions) {
        SCOPED_TRACE("quality " + std::to_string(c.quality));
        ChestWorld w;
        w.run->LvNumber = 100;
        // The array holds the addresses of the page's toggle fields in quality order, so the
        // quality serves as the index.
        const engine::Ref<engine::UiToggle>* toggles[] = {&w.chests->toggle1, &w.chests->toggle2,
                                                          &w.chests->toggle3, &w.chests->toggle4,
                                                          &w.chests->toggle5};
        toggles[c.quality]->get()->isOn = true;
        w.give(1);
        // 0 gives a piece of row 0, and the second number is its quality draw.
        w.world.random().script({0, c.draw});
        const int32_t coins = w.run->coins;
        w.chests->openbox();
        const leaf::Weaponsinfo result = w.listed().at(0);
        EXPECT_EQ(w.run->coins, coins + c.coins);
        EXPECT_EQ(result.Quality, c.quality);
        EXPECT_EQ(result.color, leaf::kQualityColors[4]);
        EXPECT_EQ(result.iteminfos, "类型:金币\r\n数量:" + std::to_string(c.coins) + "\r\n");
        // A converted piece must leave both the overall count and the count of its kind untouched.
        EXPECT_EQ(w.run->CequipData.itemsNumber, 0);
        EXPECT_EQ(w.run->CequipData.WeapitemsNumber, 0);
    }
}

TEST(ChestCoins, AnUntickedQualityIsStored) {
    ChestWorld w;
    w.chests->toggle2->isOn = true;  // green only; the draw gives white
    w.give(1);
    // The quality draw 0 is white at every tier, so this case does not depend on the level.
    w.world.random().script({0, 0});
    w.chests->openbox();
    // Storing a weapon raises two counters, the warehouse total and the weapon count, and the
    // stored copy must equal the listed result.
    EXPECT_EQ(w.run->CequipData.itemsNumber, 1);
    EXPECT_EQ(w.run->CequipData.WeapitemsNumber, 1);
    EXPECT_EQ(w.run->CequipData.Warehouse[0], w.listed().at(0));
}

struct RichCase {
    int32_t counter;
    bool convertGold;
    int32_t added, counterAfter;
};

// The coin talent counts coins won from chests and adds 30 for every 100, once per result.
TEST(ChestCoins, TheCoinTalentAddsThirtyPerHundred) {
    // From 95, 10 coins make 105, which pays 30 extra and leaves 5. In the last case gold pays 150
    // and the counter reaches 245; the bonus still comes once, so 150 + 30 = 180 coins are added
    // and 145 stay on the counter.
    constexpr RichCase kRich[] = {
        {95, false, 40, 5}, {0, false, 10, 10}, {89, false, 10, 99}, {95, true, 180, 145}};
    for (const RichCase& c : kRich) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        ChestWorld w;
        w.run->richT = 1;
        w.run->richTN = c.counter;
        // The due guarantee makes a piece gold without a quality draw, so one scripted number is
        // enough for either kind of case.
        w.run->Guarantee = 1;
        w.run->GuaranteeBoxN = 40;
        w.chests->toggle5->isOn = c.convertGold;
        w.give(1);
        w.world.random().script({c.convertGold ? 0 : ChestWorld::kCoinDraw});
        const int32_t coins = w.run->coins;
        w.chests->openbox();
        EXPECT_EQ(w.run->coins - coins, c.added);
        EXPECT_EQ(w.run->richTN, c.counterAfter);
    }
}

TEST(ChestCoins, TheCoinTalentCountsNothingWhenNotTaken) {
    ChestWorld w;
    // With the talent, 95 + 10 would pass 100, so both a bonus and a changed counter would show up
    // here.
    w.run->richTN = 95;
    w.give(1);
    w.world.random().script({ChestWorld::kCoinDraw});
    w.chests->openbox();
    EXPECT_EQ(w.run->richTN, 95);
}

struct FullCase {
    const char* name;
    // A pointer to member lets one test body fill either of the two limits.
    int32_t leaf::allequipData::*counter;
    int32_t full;
};

// A piece that finds no room is recycled for its coins; it still shows among the results and
// the page says where it went.
TEST(ChestCoins, AFullInventoryRecyclesTheNewPieceVisibly) {
    const FullCase kFull[] = {
        {"warehouse", &leaf::allequipData::itemsNumber, leaf::kWarehouseCapacity},
        {"weapons", &leaf::allequipData::WeapitemsNumber, leaf::kKindHouseCapacity},
    };
    for (const FullCase& c : kFull) {
        SCOPED_TRACE(c.name);
        ChestWorld w;
        leaf::allequipData& inv = w.run->CequipData;
        inv.*c.counter = c.full;
        // The copy is taken after the counter is set to full, so the later comparison catches a
        // change to any compared field, not just to the counter.
        const leaf::allequipData before = inv;
        w.give(1);
        w.world.random().script({0, 0});  // a white piece of row 0, a weapon
        const int32_t coins = w.run->coins;
        w.chests->openbox();
        EXPECT_EQ(w.run->coins, coins + leaf::recycleValue(0));
        EXPECT_EQ(inv, before);
        // This has to be an ASSERT, because the next line reads the first result.
        ASSERT_EQ(w.run->weaponsNumber, 1);
        EXPECT_EQ(w.listed()[0].type, leaf::Weaponstype::Weapons);
        ASSERT_TRUE(w.chests->tip->gameObject().activeSelf());
        EXPECT_EQ(w.chests->tip->text, leaf::kInventoryFullTip);

        w.chests->CloseOpenResult();
        EXPECT_FALSE(w.chests->tip->gameObject().activeSelf()) << "the tip goes with the results";
        // The inventory is still full here, but coins need no room, so this batch has no reason to
        // bring the tip back.
        w.give(1);
        w.world.random().script({ChestWorld::kCoinDraw});
        w.chests->openbox();
        EXPECT_FALSE(w.chests->tip->gameObject().activeSelf()) << "the next batch starts clean";
    }
}

}  // namespace
}  // namespace leafroad_test
