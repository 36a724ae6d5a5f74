// Two simulations of the same seeds under two balances, side by side: per difficulty the levels
// reached, how runs ended, the first boss and the leaves, and a chart of both.
#pragma once

#include <string>
#include <vector>

#include "content/simulation/chart_scene.h"
#include "content/simulation/run_record.h"

namespace content {

// The level a run must pass to have beaten the first boss (fought at level 9).
inline constexpr int32_t kFirstBossLevel = 9;

struct CompareFacts {
    std::string command;              // how the comparison was started
    std::string nameA, nameB;         // the two balance files
    std::vector<std::string> charts;  // chart file names, shown on the page
};

// The page in Markdown. `a` and `b` hold the records of the same plan in the same order.
std::string compareMarkdown(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b,
                            const CompareFacts& facts);

// Per difficulty the 10th percentile, median and 90th percentile of the level reached, one
// series a balance.
Chart compareChart(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b,
                   const std::string& nameA, const std::string& nameB);

// For campaigns at one difficulty: the share of campaigns (in percent) that have beaten the
// first boss by their k-th run, against k, one series a balance.
Chart campaignBossChart(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b,
                        const std::string& nameA, const std::string& nameB, int32_t difficulty);

}  // namespace content
