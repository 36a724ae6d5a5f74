// `leafroad simulate`: the simulation, its progress on stderr and its report on disk.
#pragma once

#include <string>

#include "app/options.h"

namespace app {

// Returns the exit code: 0 when every run ended by itself, 1 when any got stuck or failed, or
// when the report could not be written. `font` is the --font option, for the charts.
int simulateCommand(const SimulateOptions& options, const std::string& font);

}  // namespace app
