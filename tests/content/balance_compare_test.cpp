// Simulations under a changed balance: the same seeds play the changed rules in the real scenes,
// and the comparison page sets the two side by side.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/simulation/compare_report.h"
#include "content/simulation/simulation.h"
#include "engine/core/resources.h"
#include "game/data/balance.h"

namespace leafroad_test {
namespace {

content::RunRecord record(int32_t difficulty, int32_t campaign, int32_t run, int32_t level,
                          const char* ending, int64_t leaves) {
    content::RunRecord r;
    r.difficulty = difficulty;
    r.campaign = campaign;
    r.run = run;
    r.level = level;
    r.ending = ending;
    r.leaves = leaves;
    return r;
}

// At difficulty 3 the first boss stops most runs; a tenth of its health and a third of its
// attack let the same seeds past it.
TEST(BalanceCompare, TheSameSeedsPlayTheChangedRules) {
    content::SimulationPlan plan;
    plan.runs = 4;
    plan.jobs = 4;
    plan.seed = 3;
    plan.difficulties = {3};
    plan.limits.maxLevel = 11;
    const std::vector<content::RunRecord> shipped = content::simulate(plan);

    engine::Resources resources;
    plan.balance = leaf::changedBalance(*leaf::loadBalance(resources),
                                        R"({"bosses": {"difficulty": [{}, {}, {"health": 5, )"
                                        R"("attack": 1}]}})",
                                        "weaker.json");
    const std::vector<content::RunRecord> changed = content::simulate(plan);

    ASSERT_EQ(shipped.size(), changed.size());
    int stoppedByTheBoss = 0;
    for (size_t i = 0; i < shipped.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shipped[i].seed, changed[i].seed);
        stoppedByTheBoss += shipped[i].ending == "boss" && shipped[i].level == 9;
        EXPECT_EQ(changed[i].ending, "end button") << changed[i].stuckOn;
        EXPECT_EQ(changed[i].level, 11);
    }
    EXPECT_GT(stoppedByTheBoss, 0);
}

TEST(BalanceCompare, ThePageSetsTheTwoBalancesSideBySide) {
    // Two campaigns of two runs at difficulty 3: under A neither passes the boss, under B the
    // second campaign's second run does.
    const std::vector<content::RunRecord> a = {
        record(3, 0, 0, 9, "boss", 0), record(3, 0, 1, 9, "boss", 0), record(3, 1, 0, 9, "boss", 0),
        record(3, 1, 1, 9, "boss", 0)};
    const std::vector<content::RunRecord> b = {
        record(3, 0, 0, 9, "boss", 0), record(3, 0, 1, 9, "boss", 0), record(3, 1, 0, 9, "boss", 0),
        record(3, 1, 1, 45, "wave", 180)};
    content::CompareFacts facts;
    facts.nameA = "shipped";
    facts.nameB = "proposal";
    facts.charts = {"compare.png"};
    const std::string page = content::compareMarkdown(a, b, facts);
    for (const char* row : {
             "| | shipped | proposal |",
             "| level reached, median | 9 | 9 |",
             "| level reached, p90 | 9 | 45 |",
             "| runs past the first boss (level 9) | 0 of 4 (0 %) | 1 of 4 (25 %) |",
             "| campaigns past the first boss in some run | 0 of 2 (0 %) | 1 of 2 (50 %) |",
             "| gold leaves per run | 0.0 | 45.0 |",
             "| ended: boss | 4 | 3 |",
             "| ended: wave | 0 | 1 |",
             "![compare.png](compare.png)",
         })
        EXPECT_NE(page.find(row), std::string::npos) << row << "\n" << page;

    const content::Chart boss = content::campaignBossChart(a, b, "shipped", "proposal", 3);
    ASSERT_EQ(boss.series.size(), 2u);
    EXPECT_EQ(boss.categories, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(boss.series[0].values, (std::vector<double>{0, 0}));
    EXPECT_EQ(boss.series[1].values, (std::vector<double>{0, 50}));
}

}  // namespace
}  // namespace leafroad_test
