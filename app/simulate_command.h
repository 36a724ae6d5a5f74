// `leafroad simulate`: the simulation, its progress on stderr and its report on disk.
#pragma once

#include <string>

#include "app/options.h"
#include "content/simulation/simulation.h"

namespace app {

// Returns the exit code: 0 when every run ended by itself, 1 when any got stuck or failed, or
// when the report could not be written. `font` is the --font option, for the charts.
int simulateCommand(const SimulateOptions& options, const std::string& font);

// The plan the options ask for, playing the shipped balance with the changes `balanceFile`
// names (none when empty). Throws engine::DataError when that file cannot be used.
content::SimulationPlan simulationPlan(const SimulateOptions& options,
                                       const std::string& balanceFile);

// `leafroad simulate compare A B`: the same plan under the two balances, and one report.
int compareCommand(const SimulateOptions& options, const std::string& font);

}  // namespace app
