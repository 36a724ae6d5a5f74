// Adding rolled pieces to the run's inventory: a piece goes into Warehouse and its kind array
// together, and a full array turns the piece into coins instead of writing past its end.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/data/inventory_add.h"
#include "tests/game/save_sample.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::AddOutcome;
using K = leaf::Weaponstype;

// Both counters are what inv claims to hold before the add. The arrays themselves stay blank, so a
// case describes only the numbers addPiece has to judge by.
struct CapacityCase {
    const char* name;
    int32_t warehouseFilled;
    int32_t shieldsFilled;
    AddOutcome outcome;
};

class InventoryCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(InventoryCapacity, StoresWhileBothArraysHaveRoomElseRecycles) {
    const CapacityCase& c = GetParam();
    leaf::allequipData inv = leaf::makeEquipData();
    inv.itemsNumber = c.warehouseFilled;
    inv.ShieldsitemsNumber = c.shieldsFilled;
    // A seed of 3 gives Quality 3 % 5 = 3, which recycleValue turns into 80 coins, so a recycled
    // piece must raise the purse from 7 to 87.
    leaf::Weaponsinfo piece = samplePiece(3, K::Shields);  // quality 3
    int32_t coins = 7;

    leaf::AddResult r = leaf::addPiece(inv, piece, coins);

    EXPECT_EQ(r.outcome, c.outcome);
    // The sizes must hold in both outcomes: an add that grew a vector to make room would pass the
    // counter checks below but fail here.
    EXPECT_EQ(inv.Warehouse.size(), 2000u);
    EXPECT_EQ(inv.Shieldshouse.size(), 500u);
    if (c.outcome == AddOutcome::Stored) {
        EXPECT_EQ(inv.itemsNumber, c.warehouseFilled + 1);
        EXPECT_EQ(inv.ShieldsitemsNumber, c.shieldsFilled + 1);
        // The old count is the index of the first free slot. With 1999 filled, the piece lands in
        // Warehouse[1999], the last one, and the count becomes 2000.
        EXPECT_EQ(inv.Warehouse[static_cast<size_t>(c.warehouseFilled)], piece);
        EXPECT_EQ(inv.Shieldshouse[static_cast<size_t>(c.shieldsFilled)], piece);
        EXPECT_EQ(coins, 7);
        EXPECT_EQ(r.coins, 0);
    } else {
        // Neither counter may move when just one array is full, or the two lists would disagree
        // about what is owned.
        EXPECT_EQ(inv.itemsNumber, c.warehouseFilled);
        EXPECT_EQ(inv.ShieldsitemsNumber, c.shieldsFilled);
        EXPECT_EQ(coins, 7 + 80);
        EXPECT_EQ(r.coins, 80);
    }
}

// Each limit is tried one below and exactly at capacity, with room left in the other array. The
// count of -1 has to be recycled too, because as an unsigned index it would point far outside the
// array.
INSTANTIATE_TEST_SUITE_P(
    Fill, InventoryCapacity,
    ::testing::Values(CapacityCase{"empty", 0, 0, AddOutcome::Stored},
                      CapacityCase{"warehouse_1999", 1999, 10, AddOutcome::Stored},
                      CapacityCase{"warehouse_full", 2000, 10, AddOutcome::Recycled},
                      CapacityCase{"kind_499", 600, 499, AddOutcome::Stored},
                      CapacityCase{"kind_full", 600, 500, AddOutcome::Recycled},
                      CapacityCase{"counter_corrupt", -1, 0, AddOutcome::Recycled}),
    leafroad_test::CaseName());

TEST(InventoryAdd, ACoinResultNeedsOnlyWarehouseRoom) {
    leaf::allequipData inv = leaf::makeEquipData();
    // A count of 500 would block a weapon. A coin piece goes into no kind array, so it is still
    // stored and this count stays as it was.
    inv.WeapitemsNumber = 500;
    int32_t coins = 0;
    leaf::Weaponsinfo coin = samplePiece(0, K::Coin);
    EXPECT_EQ(leaf::addPiece(inv, coin, coins).outcome, AddOutcome::Stored);
    EXPECT_EQ(inv.itemsNumber, 1);
    EXPECT_EQ(inv.WeapitemsNumber, 500);
}

TEST(InventoryAdd, ARecycledPiecePaysItsQualitysReturn) {
    // The table is shifted by one so that quality -1 reads expected[0]. Qualities outside 0 to 4
    // pay the same as the nearest end: -1 pays 20 like 0, and 5 pays 150 like 4.
    const int32_t expected[] = {20, 20, 30, 50, 80, 150, 150};
    for (int32_t quality = -1; quality <= 5; ++quality)
        EXPECT_EQ(leaf::recycleValue(quality), expected[quality + 1]) << quality;
}

TEST(InventoryAdd, CoinsStopAtTheTopInsteadOfWrapping) {
    leaf::allequipData inv = leaf::makeEquipData();
    inv.itemsNumber = 2000;
    // Quality 4 pays 150 but only 10 fits below the maximum, so a plain addition would overflow a
    // signed integer, which is undefined behaviour.
    int32_t coins = std::numeric_limits<int32_t>::max() - 10;
    leaf::addPiece(inv, samplePiece(4, K::Weapons), coins);
    EXPECT_EQ(coins, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace leafroad_test
