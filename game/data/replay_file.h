// The replay file: one remembered run as a file of its own, to be played on another machine. It
// names its format and version, holds the run's record and, for a continued run, the run save it
// began from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/json/fields.h"
#include "game/data/run_history.h"

namespace leaf {

inline constexpr std::string_view kReplayFormat = "leafroad replay";
inline constexpr int32_t kReplayFileVersion = 1;

struct ReplayFile {
    std::string format{kReplayFormat};
    int32_t version = kReplayFileVersion;
    RunHistoryRecord run;
    std::string runSave;  // empty for a new run
};

constexpr auto jsonFields(engine::json::Tag<ReplayFile>) {
    using T = ReplayFile;
    return engine::json::fields(LEAFROAD_FIELD(T, format), LEAFROAD_FIELD(T, version),
                                LEAFROAD_FIELD(T, run), LEAFROAD_FIELD(T, runSave));
}

std::string replayFileText(const ReplayFile& file);
// Reads a replay file's text; throws engine::DataError naming `source` and the field at fault.
ReplayFile readReplayFile(std::string_view text, std::string_view source);
// Reads the file; throws engine::DataError also when it cannot be read.
ReplayFile loadReplayFile(const std::filesystem::path& path);

}  // namespace leaf
