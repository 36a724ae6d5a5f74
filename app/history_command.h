// `leafroad history`: the runs remembered in the data folder, one line each, and a run written
// out as a replay file; and the replay that --replay or --replay-file asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/options.h"
#include "game/data/replay_file.h"

namespace app {

// Lists the runs (newest first, the best marked) or writes one as a replay file; the exit code.
int historyCommand(const HistoryCommand& options, const std::string& dataDir);

// One run as `leafroad history` lists it.
std::string historyLine(const leaf::RunHistoryRecord& run, bool best);

// Run `id` of the data folder's history, with the run save it continued, as a replay file holds
// it; throws engine::DataError when there is no such run.
leaf::ReplayFile replayFromHistory(int64_t id, const std::string& dataDir);

}  // namespace app
