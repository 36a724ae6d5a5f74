// Writing and reading the replay file.
#include "game/data/replay_file.h"

#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "engine/json/writer.h"
#include "engine/util/file_text.h"

namespace leaf {

std::string replayFileText(const ReplayFile& file) {
    return engine::json::toJson(file);
}

// Parses the whole file first, then checks from the outside in, so a file of another format is
// refused as such before its version is judged. The run's version is checked here because the
// record is parsed as part of the file, not through readRunRecord.
ReplayFile readReplayFile(std::string_view text, std::string_view source) {
    ReplayFile file = engine::json::fromJson<ReplayFile>(text, source);
    const std::string where(source);
    if (file.format != kReplayFormat)
        throw engine::DataError(
            where, "/format",
            "not a replay file (expected \"" + std::string(kReplayFormat) + "\")");
    if (file.version < 1 || file.version > kReplayFileVersion)
        throw engine::DataError(where, "/version",
                                "a replay file of version " + std::to_string(file.version) +
                                    "; this game reads versions 1 to " +
                                    std::to_string(kReplayFileVersion));
    if (file.run.version < 1 || file.run.version > kRunHistoryVersion)
        throw engine::DataError(where, "/run/version",
                                "a run record of version " + std::to_string(file.run.version) +
                                    "; this game reads versions 1 to " +
                                    std::to_string(kRunHistoryVersion));
    // Presses must not go back in time, but several may share a step: steps 5, 5, 9 pass, while 5,
    // 9, 7 fail at "/run/presses/2/step". Lists of none or one pass.
    for (size_t i = 1; i < file.run.presses.size(); ++i)
        if (file.run.presses[i].step < file.run.presses[i - 1].step)
            throw engine::DataError(where, "/run/presses/" + std::to_string(i) + "/step",
                                    "a press before the one above it");
    if (file.run.continued && file.runSave.empty())
        throw engine::DataError(where, "/runSave", "a continued run without its run save");
    return file;
}

// Turns a failed read into the DataError that bad content also raises, with an empty field path
// since no field is at fault, so callers handle one error type for both.
ReplayFile loadReplayFile(const std::filesystem::path& path) {
    std::string text;
    try {
        text = engine::readFileText(path);
    } catch (const engine::FileReadError& e) {
        throw engine::DataError(path.string(), "", e.withoutFile());
    }
    return readReplayFile(text, path.string());
}

}  // namespace leaf
