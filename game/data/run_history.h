// The runs played: what each one started from, every press, and how it ended, kept in the store
// under "history/<id>" (one key a run, in the store's table of runs) with the next id under
// "history/next" and the index of the kept runs under "history/index". A record and the index
// name the version of their format, as the run save does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fields.h"

namespace engine {
class PreferenceStore;
}

namespace leaf {

// The version of a run's record this build writes.
inline constexpr int32_t kRunHistoryVersion = 1;
// The store keeps the last kKeptRecent runs and, besides them, the kKeptBest best by level.
inline constexpr size_t kKeptRecent = 50;
inline constexpr size_t kKeptBest = 10;

// One stored value as the run read it: kind 0 an integer, 1 a float, 2 a text.
struct StoredValue {
    std::string key;
    int32_t kind = 0;
    int32_t i = 0;
    float f = 0;
    std::string s;

    bool operator==(const StoredValue&) const = default;
};

// A click the player gave, at the canvas point it was pressed at, before the run's step `step`
// (steps counted from the run scene's first; one a 1/60 s of game at any speed).
struct RecordedPress {
    uint64_t step = 0;
    float x = 0;
    float y = 0;

    bool operator==(const RecordedPress&) const = default;
};

// From step `step` on, the run ran `steps` steps a frame (its game speed, 1 while paused).
struct SpeedChange {
    uint64_t step = 0;
    int32_t steps = 1;

    bool operator==(const SpeedChange&) const = default;
};

// How a run ended.
enum class RunEnding : int32_t { Died = 0, EndButton = 1, Closed = 2 };
LEAFROAD_ENUM_RANGE(RunEnding, Died, Closed)

struct RunHistoryRecord {
    int32_t version = kRunHistoryVersion;
    int64_t id = 0;
    std::string started;  // local date and time the run began, "2027-01-02 21:46"
    int32_t difficulty = 1;
    std::string talent;  // the run talent taken, by its member name; empty before one was taken
    int32_t pet = 0;
    int32_t skin = 0;
    // The run's generator: its seed and where it stood at the run's first step.
    uint64_t seed = 0;
    uint64_t position = 0;
    float timeScale = 1;  // the world's time scale as the run began
    // Every stored value of the game as the run began (the run save and the runs kept aside):
    // talent levels, pets and their bonuses, the skin, the difficulty.
    std::vector<StoredValue> stored;
    bool continued = false;
    // The run save a continued run began from is kept under runSaveKey(id), written as the run
    // begins, so the settlement's commit stays small.
    std::vector<RecordedPress> presses;
    std::vector<SpeedChange> speeds;
    int32_t level = 0;  // the level the hero reached
    int32_t kills = 0;
    int32_t coins = 0;
    int32_t leaves = 0;  // gold leaves the settlement paid
    RunEnding ending = RunEnding::Died;
    double gameSeconds = 0;
    uint64_t steps = 0;  // the run's length in steps of the rules

    bool operator==(const RunHistoryRecord&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<StoredValue>) {
    using T = StoredValue;
    return engine::json::fields(LEAFROAD_FIELD(T, key), LEAFROAD_FIELD(T, kind),
                                LEAFROAD_FIELD(T, i), LEAFROAD_FIELD(T, f), LEAFROAD_FIELD(T, s));
}
constexpr auto jsonFields(engine::json::Tag<RecordedPress>) {
    using T = RecordedPress;
    return engine::json::fields(LEAFROAD_FIELD(T, step), LEAFROAD_FIELD(T, x),
                                LEAFROAD_FIELD(T, y));
}
constexpr auto jsonFields(engine::json::Tag<SpeedChange>) {
    using T = SpeedChange;
    return engine::json::fields(LEAFROAD_FIELD(T, step), LEAFROAD_FIELD(T, steps));
}
constexpr auto jsonFields(engine::json::Tag<RunHistoryRecord>) {
    using T = RunHistoryRecord;
    return engine::json::fields(
        LEAFROAD_FIELD(T, version), LEAFROAD_FIELD(T, id), LEAFROAD_FIELD(T, started),
        LEAFROAD_FIELD(T, difficulty), LEAFROAD_FIELD(T, talent), LEAFROAD_FIELD(T, pet),
        LEAFROAD_FIELD(T, skin), LEAFROAD_FIELD(T, seed), LEAFROAD_FIELD(T, position),
        LEAFROAD_FIELD(T, timeScale), LEAFROAD_FIELD(T, stored), LEAFROAD_FIELD(T, continued),
        LEAFROAD_FIELD(T, presses), LEAFROAD_FIELD(T, speeds), LEAFROAD_FIELD(T, level),
        LEAFROAD_FIELD(T, kills), LEAFROAD_FIELD(T, coins), LEAFROAD_FIELD(T, leaves),
        LEAFROAD_FIELD(T, ending), LEAFROAD_FIELD(T, gameSeconds), LEAFROAD_FIELD(T, steps));
}

// What the bound needs of a kept run: its id and the level it reached.
struct KeptRun {
    int64_t id = 0;
    int32_t level = 0;

    bool operator==(const KeptRun&) const = default;
};

// The version of the index of kept runs this build writes.
inline constexpr int32_t kRunIndexVersion = 1;

// The runs the store keeps, newest first, beside them in the store, so that storing a run bounds
// the history without reading every record. `upTo` is the highest id it has taken in: a record of
// a higher id (stored by a build before the index) is taken in when the next run is stored.
struct RunIndex {
    int32_t version = kRunIndexVersion;
    int64_t upTo = 0;
    std::vector<KeptRun> runs;

    bool operator==(const RunIndex&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<KeptRun>) {
    using T = KeptRun;
    return engine::json::fields(LEAFROAD_FIELD(T, id), LEAFROAD_FIELD(T, level));
}
constexpr auto jsonFields(engine::json::Tag<RunIndex>) {
    using T = RunIndex;
    return engine::json::fields(LEAFROAD_FIELD(T, version), LEAFROAD_FIELD(T, upTo),
                                LEAFROAD_FIELD(T, runs));
}

// The key of run `id`, the key of the run save it continued, and the key of the next id to give.
std::string historyKey(int64_t id);
std::string runSaveKey(int64_t id);
inline constexpr std::string_view kHistoryNextKey = "history/next";
inline constexpr std::string_view kHistoryIndexKey = "history/index";
// The key under which the run being played is kept from its start (game/data/open_run.h), so a
// run the game was killed in is still recorded (at the next start) from what was committed.
inline constexpr std::string_view kHistoryOpenKey = "history/open";

// Throws engine::DataError naming `source` and "/version" unless `version` is 1 to `newest`; `what`
// names the stored form ("a run record").
void checkStoredVersion(int32_t version, int32_t newest, std::string_view source,
                        std::string_view what);

// The text of a record, and a record read back from one; reading throws engine::DataError with
// `source` and the field named. The same for the index.
std::string runRecordText(const RunHistoryRecord& record);
RunHistoryRecord readRunRecord(std::string_view text, std::string_view source);
std::string runIndexText(const RunIndex& index);
RunIndex readRunIndex(std::string_view text, std::string_view source);

// The records the store keeps, newest first; a record that cannot be read is kept aside by the
// store and left out.
std::vector<RunHistoryRecord> storedRuns(engine::PreferenceStore& store);
// Run `id`, or nothing.
std::optional<RunHistoryRecord> storedRun(engine::PreferenceStore& store, int64_t id);

// The id of a run that begins now; its run save, if any, is stored by the caller under it.
int64_t takeRunId(engine::PreferenceStore& store);
// Stores `record` under its id (given one by takeRunId when it has none) and drops the runs
// neither among the last kKeptRecent nor the kKeptBest best by level, reading the index and no
// other record (but those stored without it); returns the id. Writes within the caller's store
// action.
int64_t addRun(engine::PreferenceStore& store, RunHistoryRecord record);
// The run save run `id` continued from; empty for a new run.
std::string storedRunSave(const engine::PreferenceStore& store, int64_t id);

// The ids of the kKeptBest best runs by level (the earlier of two equal ones first), of runs
// given newest first.
std::vector<int64_t> bestRuns(const std::vector<KeptRun>& newestFirst);
std::vector<int64_t> bestRuns(const std::vector<RunHistoryRecord>& newestFirst);

}  // namespace leaf
