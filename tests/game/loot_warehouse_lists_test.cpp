// The warehouse's lists: recycling a quality out of both sides at once, the count repair, the
// removal that closes a gap, and the sort by quality with its keeper.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "game/loot/warehouse_lists.h"
#include "game/loot/warehouse_sort.h"
#include "tests/game/loot_warehouse_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::Weaponstype;
using Names = std::vector<std::string>;

leaf::allequipData stocked(std::initializer_list<std::pair<Weaponstype, int32_t>> pieces) {
    leaf::allequipData inv = leaf::makeEquipData();
    int32_t coins = 0;
    int n = 0;
    for (auto [kind, quality] : pieces)
        leaf::addPiece(inv, namedPiece(kind, quality, "p" + std::to_string(n++)), coins);
    return inv;
}

// ---- recycling ----

struct RecycleCase {
    const char* name;
    int32_t quality;
    int32_t paid;  // for the three pieces of that quality
};

class Recycling : public ::testing::TestWithParam<RecycleCase> {};

TEST_P(Recycling, PaysForEveryPieceOfTheQualityAndTakesItFromBothSides) {
    const RecycleCase& c = GetParam();
    const int32_t other = (c.quality + 1) % 5;
    leaf::allequipData inv = stocked({{Weaponstype::Weapons, c.quality},
                                      {Weaponstype::Helmets, other},
                                      {Weaponstype::Weapons, c.quality},
                                      {Weaponstype::Cufflinks, c.quality},
                                      {Weaponstype::Weapons, other}});
    inv.playerWea.weapons = namedPiece(Weaponstype::Weapons, c.quality, "worn");
    int32_t coins = 7;
    EXPECT_EQ(leaf::recycleQuality(inv, c.quality, coins), 3);
    EXPECT_EQ(coins, 7 + c.paid);
    EXPECT_EQ(orderOf(inv.Warehouse, inv.itemsNumber), (Names{"p1", "p4"}));
    // The kind lists are in line at once, without a view of the whole list in between.
    EXPECT_EQ(orderOf(inv.Weaphouse, inv.WeapitemsNumber), (Names{"p4"}));
    EXPECT_EQ(inv.CuffitemNumber, 0);
    EXPECT_EQ(inv.HeaditemsNumber, 1);
    EXPECT_EQ(inv.Warehouse[2], leaf::Weaponsinfo{});  // freed entries are emptied
    EXPECT_TRUE(inv.playerWea.weapons.has_value());
}

INSTANTIATE_TEST_SUITE_P(Qualities, Recycling,
                         ::testing::Values(RecycleCase{"quality0", 0, 60},
                                           RecycleCase{"quality1", 1, 90},
                                           RecycleCase{"quality2", 2, 150},
                                           RecycleCase{"quality3", 3, 240},
                                           RecycleCase{"quality4", 4, 450}),
                         leafroad_test::CaseName());

// ---- the count repair ----

TEST(RepairLists, RebuildsTheSideWithMorePiecesFromTheOther) {
    // A piece left a kind list: the whole list is rebuilt, shoes first and weapons fourth.
    leaf::allequipData inv = stocked({{Weaponstype::Weapons, 0},
                                      {Weaponstype::Shoes, 0},
                                      {Weaponstype::Necklaces, 0},
                                      {Weaponstype::Shields, 0}});
    leaf::SortingHouse(inv.Neckhouse, inv.NeckitemNumber, 0);
    leaf::repairLists(inv);
    EXPECT_EQ(orderOf(inv.Warehouse, inv.itemsNumber), (Names{"p1", "p3", "p0"}));

    // A piece left the whole list: the kind lists are rebuilt from it.
    inv = stocked({{Weaponstype::Weapons, 0}, {Weaponstype::Weapons, 1}, {Weaponstype::Shoes, 0}});
    leaf::SortingHouse(inv.Warehouse, inv.itemsNumber, 0);
    leaf::repairLists(inv);
    EXPECT_EQ(orderOf(inv.Weaphouse, inv.WeapitemsNumber), (Names{"p1"}));
    EXPECT_EQ(orderOf(inv.Shoeshouse, inv.ShoesitemsNumber), (Names{"p2"}));

    // Equal counts change nothing, even when the pieces differ.
    inv = stocked({{Weaponstype::Weapons, 0}});
    inv.Weaphouse[0].itemName = "other";
    const leaf::allequipData before = inv;
    leaf::repairLists(inv);
    EXPECT_EQ(inv, before);
}

TEST(SortingHouse, ClosesTheGapAndIgnoresEntriesOutsideTheList) {
    leaf::allequipData inv =
        stocked({{Weaponstype::Weapons, 0}, {Weaponstype::Weapons, 1}, {Weaponstype::Weapons, 2}});
    for (int32_t outside : {-1, 3, 2000})
        leaf::SortingHouse(inv.Weaphouse, inv.WeapitemsNumber, outside);
    EXPECT_EQ(inv.WeapitemsNumber, 3);
    leaf::SortingHouse(inv.Weaphouse, inv.WeapitemsNumber, 0);
    EXPECT_EQ(orderOf(inv.Weaphouse, inv.WeapitemsNumber), (Names{"p1", "p2"}));
    EXPECT_EQ(inv.Weaphouse[2], leaf::Weaponsinfo{});
}

// ---- the sort ----

// The exchange sort as the player has always seen it, on the whole records.
void referenceSort(std::vector<leaf::Weaponsinfo>& list, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (list[static_cast<size_t>(i)].Quality < list[static_cast<size_t>(j)].Quality)
                std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
}

std::vector<leaf::Weaponsinfo> randomList(std::mt19937& rng, int n) {
    std::vector<leaf::Weaponsinfo> list;
    for (int i = 0; i < n; ++i)
        list.push_back(namedPiece(Weaponstype::Shields, static_cast<int32_t>(rng() % 5),
                                  "q" + std::to_string(i)));
    return list;
}

TEST(QualitySort, PutsTopQualityFirstInTheOrderTheExchangesGive) {
    std::mt19937 rng(3);
    for (int n : {0, 1, 2, 15, 16, 300}) {
        SCOPED_TRACE(n);
        std::vector<leaf::Weaponsinfo> list = randomList(rng, n);
        list.push_back(namedPiece(Weaponstype::Shields, 4, "past the count"));
        std::vector<leaf::Weaponsinfo> want = list;
        referenceSort(want, n);
        leaf::qualitySort(list, n);
        EXPECT_EQ(orderOf(list, n + 1), orderOf(want, n + 1));
        EXPECT_TRUE(leaf::sortedByQuality(list, n));
    }
}

// The page sorts only when the list may have changed, and still shows what sorting in every
// frame showed: appends, swaps in place, removals, a whole new list and frames unseen.
TEST(QualitySortKeeper, ShowsWhatSortingEveryFrameShowed) {
    std::mt19937 rng(11);
    std::vector<leaf::Weaponsinfo> kept = randomList(rng, 40);
    kept.resize(400);
    int32_t count = 40;
    std::vector<leaf::Weaponsinfo> everyFrame = kept;
    leaf::QualitySortKeeper keeper;
    int sorts = 0;
    uint64_t frame = 1;
    for (int step = 0; step < 600; ++step, ++frame) {
        switch (rng() % 8) {
            case 0: {  // a piece arrives at the end
                auto p = namedPiece(Weaponstype::Shoes, static_cast<int32_t>(rng() % 5),
                                    "n" + std::to_string(step));
                kept[static_cast<size_t>(count)] = everyFrame[static_cast<size_t>(count)] = p;
                ++count;
                break;
            }
            case 1: {  // a swap puts a worn piece where a listed one was
                const auto at = static_cast<size_t>(rng() % static_cast<uint32_t>(count));
                auto p = namedPiece(Weaponstype::Shoes, static_cast<int32_t>(rng() % 5),
                                    "s" + std::to_string(step));
                kept[at] = everyFrame[at] = p;
                keeper.changed();
                break;
            }
            case 2: {  // a piece is worn from an empty slot
                const auto at = static_cast<int32_t>(rng() % static_cast<uint32_t>(count));
                int32_t c = count;
                leaf::SortingHouse(kept, c, at);
                leaf::SortingHouse(everyFrame, count, at);
                break;
            }
            case 3:  // the page is hidden for a frame, and the list is shuffled meanwhile
                ++frame;
                std::shuffle(kept.begin(), kept.begin() + count, rng);
                everyFrame = kept;
                break;
            default:
                break;
        }
        sorts += keeper.keep(kept, count, frame) ? 1 : 0;
        referenceSort(everyFrame, count);
        ASSERT_EQ(orderOf(kept, count), orderOf(everyFrame, count)) << "step " << step;
    }
    EXPECT_LT(sorts, 300);  // most frames find nothing to do
}

}  // namespace
}  // namespace leafroad_test
