// The simulator's report: one CSV row a run, and a summary page per difficulty.
#pragma once

#include <string>
#include <vector>

#include "content/simulation/run_record.h"

namespace content {

// The header and one row a run, in the records' order. Nothing in it depends on the machine or
// on the clock, so the same plan gives the same bytes anywhere.
std::string runsCsv(const std::vector<RunRecord>& records);

// The nearest-rank percentile `p` (0 to 100) of `values`; 0 for none.
int32_t percentile(std::vector<int32_t> values, double p);

// The record with the highest level (ties: the earlier), and the lowest; -1 without records.
int bestRun(const std::vector<RunRecord>& records);
int worstRun(const std::vector<RunRecord>& records);

struct SummaryFacts {
    double wallSeconds = 0;
    int jobs = 1;
    std::string command;              // how the simulation was started
    std::string bestLog, worstLog;    // file names of the best and worst runs' press logs
    std::vector<std::string> charts;  // chart file names, shown on the page
};

// The campaigns' page in Markdown: for each campaign, run by run, the level reached, how the
// run ended, the leaves it settled and those earned so far, and what the hub bought after it.
std::string campaignMarkdown(const std::vector<RunRecord>& records);

// The summary page in Markdown.
std::string summaryMarkdown(const std::vector<RunRecord>& records, const SummaryFacts& facts);

}  // namespace content
