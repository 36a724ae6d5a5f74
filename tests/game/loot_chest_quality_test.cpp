// The quality tables by chest tier, the tier of a level, and how the talents raise or force the
// quality a chest gives.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/loot/quality.h"
#include "tests/game/loot_chest_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// The tests follow a quality from a level to a result: the level gives a tier, the tier picks a
// table, and a draw from 0 to 999 picks the quality in it. The tables and the tier formula are
// checked as plain functions, and getQuality is then checked on a chest page with talents set.
// There a due guarantee comes first and skips the draw, while boxGod moves the draw to the next
// tier's table. The page keeps the tier, so a tick has to follow a change of level before
// getQuality is called directly.
struct TierShare {
    int32_t tier;
    std::array<int, 5> perMille;  // of the 1000 draws, how many give qualities 0 to 4
};

TEST(QualityTables, EachTierSharesTheThousandDraws) {
    // Tiers above 5 keep the table of tier 5, and tiers of 0 or less give quality 0 for the whole
    // range.
    constexpr TierShare kShares[] = {
        {1, {550, 300, 150, 0, 0}},     {2, {400, 350, 200, 50, 0}},
        {3, {290, 295, 310, 100, 5}},   {4, {240, 280, 310, 150, 20}},
        {5, {150, 100, 310, 300, 140}}, {9, {150, 100, 310, 300, 140}},
        {0, {1000, 0, 0, 0, 0}},        {-3, {1000, 0, 0, 0, 0}},
    };
    // Going through the full range makes the counts exact, with no sampling tolerance. They don't
    // show where a quality starts; the scripted cases below check such edges.
    for (const TierShare& s : kShares) {
        std::array<int, 5> counted{};
        for (int32_t draw = 0; draw < 1000; ++draw)
            ++counted[static_cast<size_t>(leaf::qualityOfDraw(s.tier, draw))];
        EXPECT_EQ(counted, s.perMille) << "tier " << s.tier;
    }
}

TEST(QualityTables, TierOfALevel) {
    // The tier is the level divided by 20, rounded down, plus 1. It has no upper limit, so level
    // 200 gives 11 and the table lookup has to cope with it.
    const std::pair<int32_t, int32_t> kTiers[] = {{0, 1},  {19, 1}, {20, 2}, {39, 2},
                                                  {40, 3}, {79, 4}, {80, 5}, {200, 11}};
    for (auto [level, tier] : kTiers) EXPECT_EQ(leaf::chestTier(level), tier) << level;
}

// getQuality on the chest page, with the draw scripted.
struct QualityCase {
    const char* name;
    int32_t level;
    int32_t boxGod, guarantee, counter;
    int draw;
    int32_t quality;
    // getQuality takes 40 from the counter when it forces gold and otherwise leaves it alone;
    // counting opened chests happens elsewhere.
    int32_t counterAfter;
};

class GetQuality : public ::testing::TestWithParam<QualityCase> {};

TEST_P(GetQuality, FromTheTierOrTheGuarantee) {
    const QualityCase& c = GetParam();
    ChestWorld w;
    w.run->LvNumber = c.level;
    w.run->boxGod = c.boxGod;
    w.run->Guarantee = c.guarantee;
    w.run->GuaranteeBoxN = c.counter;
    w.tick();  // the page refreshes the tier
    // The draw is scripted after the tick, so it is next in line for getQuality.
    w.world.random().script({c.draw});
    EXPECT_EQ(w.chests->getQuality(), c.quality);
    EXPECT_EQ(w.run->GuaranteeBoxN, c.counterAfter);
}

// Level 19 is tier 1, where 999 gives blue. With boxGod the table of tier 2 applies: 400 + 350 +
// 200 = 950, so 949 is still blue and 950 is the first purple.
INSTANTIATE_TEST_SUITE_P(
    Talents, GetQuality,
    ::testing::Values(
        QualityCase{"below_level_20_the_top_draw_is_blue", 19, 0, 0, 0, 999, 2, 0},
        QualityCase{"chest_god_makes_it_purple", 19, 1, 0, 0, 999, 3, 0},
        QualityCase{"chest_god_purple_starts_at_950", 19, 1, 0, 0, 950, 3, 0},
        QualityCase{"chest_god_below_950_is_blue", 19, 1, 0, 0, 949, 2, 0},
        QualityCase{"chest_god_at_tier_five_uses_the_richest_table", 80, 1, 0, 0, 860, 4, 0},
        QualityCase{"a_due_guarantee_gives_gold_without_a_draw", 1, 0, 1, 40, 0, 4, 0},
        QualityCase{"the_guarantee_keeps_what_is_over_40", 1, 0, 1, 45, 0, 4, 5},
        QualityCase{"an_undue_guarantee_draws", 1, 0, 1, 39, 0, 0, 39},
        QualityCase{"a_counter_without_the_talent_draws", 1, 0, 0, 80, 0, 0, 80}),
    leafroad_test::CaseName());

TEST(GetQualityDue, LeavesTheDrawForTheNextRoll) {
    ChestWorld w;
    w.run->Guarantee = 1;
    w.run->GuaranteeBoxN = 40;
    w.world.random().script({999});
    EXPECT_EQ(w.chests->getQuality(), 4);
    // The scripted number is still waiting, so a forced gold does not shift the draws of the rolls
    // after it.
    EXPECT_EQ(w.world.random().scriptedLeft(), 1u);
}

}  // namespace
}  // namespace leafroad_test
