// The simulator's charts, from its records: levels reached per difficulty, and for campaigns
// the level reached against the run number.
#pragma once

#include <vector>

#include "content/simulation/chart_scene.h"
#include "content/simulation/run_record.h"

namespace content {

// Runs per band of levels reached, one series a difficulty.
Chart levelHistogram(const std::vector<RunRecord>& records);

// The 10th percentile, median and 90th percentile of the level reached by the k-th run of every
// campaign at `difficulty`, against k.
Chart campaignChart(const std::vector<RunRecord>& records, int32_t difficulty);

}  // namespace content
