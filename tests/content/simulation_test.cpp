// The simulator over the real scenes: its report does not depend on the number of threads, a
// run's press log replays the run, a campaign's runs share their store, and a run that stops
// moving is reported rather than waited on.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/input_script.h"
#include "content/simulation/report.h"
#include "content/simulation/simulation.h"
#include "engine/core/resources.h"
#include "engine/store/memory_store.h"
#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "game/home/talent_prices.h"

namespace leafroad_test {
namespace {

// Short runs: the first shop stops and a few waves are enough to tell runs apart.
content::SimulationPlan shortPlan() {
    content::SimulationPlan plan;
    plan.runs = 4;
    plan.seed = 99;
    plan.limits.maxLevel = 7;
    return plan;
}

TEST(Simulation, TheReportIsTheSameWithOneThreadAndWithFour) {
    content::SimulationPlan plan = shortPlan();
    plan.jobs = 1;
    const std::string alone = content::runsCsv(content::simulate(plan));
    plan.jobs = 4;
    const std::string together = content::runsCsv(content::simulate(plan));
    EXPECT_EQ(alone, together);
    // Different seeds make different runs, or the comparison above proves little.
    EXPECT_NE(alone.find("end button"), std::string::npos) << alone;
}

TEST(Simulation, ARunsPressLogReplaysIt) {
    const content::RunLimits limits = shortPlan().limits;
    const uint64_t seed = content::runSeed(5, 0);
    content::RunRecord played = content::SimulatedWorld(seed, {}).play(limits);
    ASSERT_FALSE(played.failed()) << played.stuckOn;
    ASSERT_FALSE(played.inputLog.empty());

    content::SimulatedWorld replay(seed, {}, content::parseInputScript(played.inputLog, "log"));
    content::RunRecord replayed = replay.play(limits);
    EXPECT_EQ(replayed.ending, played.ending) << replayed.stuckOn;
    EXPECT_EQ(replayed.level, played.level);
    EXPECT_EQ(replayed.coinsLeft, played.coinsLeft);
    EXPECT_EQ(replayed.coinsEarned, played.coinsEarned);
    EXPECT_EQ(replayed.frames, played.frames);
}

// A campaign's runs share one store: the leaves the first settles are spent on the hub's talent
// page before the second begins.
TEST(Simulation, ACampaignSpendsTheLeavesOfOneRunBeforeTheNext) {
    auto store = std::make_shared<engine::MemoryStore>();
    auto talentLevels = [&] {
        int64_t sum = 0;
        for (int n = 1; n <= leaf::kTalentCount; ++n)
            sum += store->getInt(leaf::prefkey::tianfuLv(n));
        return sum;
    };
    content::RunLimits limits;
    limits.maxLevel = 40;  // the first level whose settlement pays leaves
    content::SimulatedWorld campaign(content::runSeed(3, 0), {}, std::nullopt, store);
    const content::RunRecord first = campaign.play(limits);
    ASSERT_FALSE(first.failed()) << first.stuckOn;
    ASSERT_GT(first.leaves, 0);
    EXPECT_EQ(store->getInt(leaf::prefkey::gold_leaf), first.leaves);
    EXPECT_EQ(talentLevels(), 0) << "nothing to spend before the first run";

    const content::RunRecord second = campaign.play(limits);
    ASSERT_FALSE(second.failed()) << second.stuckOn;
    EXPECT_GT(talentLevels(), 0);
    EXPECT_LT(store->getInt(leaf::prefkey::gold_leaf), first.leaves + second.leaves)
        << "the first run's leaves were spent";

    // The campaigns' page says what was bought after the first run and the leaves so far.
    EXPECT_TRUE(first.boughtBefore.empty()) << first.boughtBefore;
    ASSERT_NE(second.boughtBefore.find("talent 1 ×"), std::string::npos) << second.boughtBefore;
    std::vector<content::RunRecord> both{first, second};
    for (int k = 0; k < 2; ++k)
        both[static_cast<size_t>(k)].campaign = 0, both[static_cast<size_t>(k)].run = k;
    const std::string page = content::campaignMarkdown(both);
    EXPECT_NE(page.find("| 1 | " + std::to_string(first.level) + " | " + first.ending + " | " +
                        std::to_string(first.leaves) + " | " + std::to_string(first.leaves) +
                        " | " + second.boughtBefore + " |"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find(" | " + std::to_string(first.leaves + second.leaves) + " | - |"),
              std::string::npos)
        << page;
}

// Past the first boss: the hero's figures as the run began and ended, the last enemy met, and
// the boss the hero felled, in the record and in runs.csv.
TEST(Simulation, ARunNotesTheHeroTheLastEnemyAndTheBossItFelled) {
    content::RunLimits limits;
    limits.maxLevel = 12;
    const content::RunRecord r = content::SimulatedWorld(content::runSeed(5, 0), {}).play(limits);
    ASSERT_EQ(r.ending, "end button") << r.stuckOn;
    EXPECT_GT(r.heroStart.attack, 0);
    EXPECT_GT(r.heroStart.health, 0);
    EXPECT_GT(r.heroEnd.attack, r.heroStart.attack) << "twelve levels of growth and skills";
    EXPECT_GT(r.heroEnd.health, r.heroStart.health);
    EXPECT_GE(r.lastFoe.level, 11);
    EXPECT_GT(r.lastFoe.health, 0);
    EXPECT_GT(r.lastFoe.hit, 0);
    EXPECT_GT(r.bossKillSeconds, 0);
    EXPECT_GT(r.bossHits, 1);
    const std::string csv = content::runsCsv({r});
    EXPECT_NE(csv.find("," + std::to_string(r.bossHits) + ","), std::string::npos) << csv;
    EXPECT_NE(csv.find(",hero_attack_start,"), std::string::npos);
}

// Runs are grouped by what ended them: each boss level on its own, the ordinary waves together.
TEST(Simulation, TheSummarySaysWhatEndsRunsWithTheirFigures) {
    auto run = [](const char* ending, int32_t level, int64_t foeHealth) {
        content::RunRecord r;
        r.difficulty = 3;
        r.ending = ending;
        r.level = level;
        r.heroEnd.attack = 100;
        r.lastFoe = {true, level, foeHealth, 10};
        return r;
    };
    const std::vector<content::RunRecord> runs{run("boss", 9, 400), run("boss", 9, 600),
                                               run("wave", 5, 50), run("wave", 14, 70),
                                               run("boss", 19, 900)};
    const std::string md = content::summaryMarkdown(runs, {});
    for (const char* row :
         {"| ordinary waves | 2 | 100 |", "| boss at 9 | 2 | 100 |", "| boss at 19 | 1 | 100 |"})
        EXPECT_NE(md.find(row), std::string::npos) << row << "\n" << md;
    EXPECT_NE(md.find("| boss at 9 | 2 | 100 | 0 | 0 | 400 | 10 |"), std::string::npos) << md;
    // In the order of the lowest level each ended.
    EXPECT_LT(md.find("ordinary waves"), md.find("boss at 9"));
    EXPECT_LT(md.find("boss at 9"), md.find("boss at 19"));
}

TEST(Simulation, ARunNobodyPlaysIsReportedStuckOnItsPage) {
    content::RunLimits limits;
    limits.stuckSeconds = 30;
    // A script with no presses: the title waits for ever.
    content::SimulatedWorld idle(1, {}, content::parseInputScript("", "empty"));
    const content::RunRecord r = idle.play(limits);
    EXPECT_EQ(r.ending, "stuck");
    EXPECT_TRUE(r.failed());
    EXPECT_NE(r.stuckOn.find("homepage"), std::string::npos) << r.stuckOn;
    const std::string csv = content::runsCsv({r});
    EXPECT_NE(csv.find(",stuck,"), std::string::npos) << csv;
}

// A boss fight has no kill until its end, but hits on either side are progress: a fight longer
// than the stuck limit that still moves ends as the fight does, not as a stuck run.
TEST(Simulation, ALongBossFightThatStillMovesIsNotStuck) {
    content::SimulationPlan plan;
    plan.runs = 2;
    plan.jobs = 2;
    plan.seed = 3;
    plan.difficulties = {3};
    plan.limits.maxLevel = 11;
    plan.limits.stuckSeconds = 10;
    // Difficulty 3's first boss as tough as ever but hitting as softly as difficulty 1's: a long
    // fight the hero wins.
    engine::Resources resources;
    plan.balance =
        leaf::changedBalance(*leaf::loadBalance(resources),
                             R"({"bosses": {"difficulty": [{}, {}, {"attack": 1}]}})", "soft.json");
    for (const content::RunRecord& r : content::simulate(plan)) {
        SCOPED_TRACE(r.seed);
        EXPECT_EQ(r.ending, "end button") << r.stuckOn;
        EXPECT_EQ(r.level, 11);
        EXPECT_GT(r.bossKillSeconds, plan.limits.stuckSeconds) << "the fight outlasts the limit";
    }
}

}  // namespace
}  // namespace leafroad_test
