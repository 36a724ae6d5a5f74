// Storing, reading and bounding the runs played.
#include "game/data/run_history.h"

#include <algorithm>

#include "engine/json/data_error.h"
#include "engine/json/reader.h"
#include "engine/json/writer.h"
#include "engine/store/preference_store.h"

namespace leaf {

std::string historyKey(int64_t id) {
    return "history/" + std::to_string(id);
}

std::string runSaveKey(int64_t id) {
    return historyKey(id) + "/save";
}

std::string storedRunSave(const engine::PreferenceStore& store, int64_t id) {
    return store.getString(runSaveKey(id)).value_or("");
}

std::string runRecordText(const RunHistoryRecord& record) {
    return engine::json::toJson(record);
}

void checkStoredVersion(int32_t version, int32_t newest, std::string_view source,
                        std::string_view what) {
    if (version < 1 || version > newest)
        throw engine::DataError(std::string(source), "/version",
                                std::string(what) + " of version " + std::to_string(version) +
                                    ", this game reads 1 to " + std::to_string(newest));
}

RunHistoryRecord readRunRecord(std::string_view text, std::string_view source) {
    RunHistoryRecord record = engine::json::fromJson<RunHistoryRecord>(text, source);
    checkStoredVersion(record.version, kRunHistoryVersion, source, "a run record");
    return record;
}

std::string runIndexText(const RunIndex& index) {
    return engine::json::toJson(index);
}

RunIndex readRunIndex(std::string_view text, std::string_view source) {
    RunIndex index = engine::json::fromJson<RunIndex>(text, source);
    checkStoredVersion(index.version, kRunIndexVersion, source, "an index of runs");
    return index;
}

std::optional<RunHistoryRecord> storedRun(engine::PreferenceStore& store, int64_t id) {
    const std::string key = historyKey(id);
    std::optional<std::string> text = store.getString(key);
    if (!text) return std::nullopt;
    try {
        RunHistoryRecord record = readRunRecord(*text, key);
        record.id = id;
        return record;
    } catch (const engine::DataError& e) {
        store.keepAside(key, e.what());
        return std::nullopt;
    }
}

std::vector<RunHistoryRecord> storedRuns(engine::PreferenceStore& store) {
    std::vector<RunHistoryRecord> runs;
    const int64_t next = store.getInt(kHistoryNextKey, 1);
    // Ids are given in order and kept ones are never renumbered, so the newest come first by
    // walking down; the walk ends where nothing older can be kept.
    for (int64_t id = next - 1; id >= 1; --id)
        if (std::optional<RunHistoryRecord> run = storedRun(store, id)) runs.push_back(*run);
    return runs;
}

std::vector<int64_t> bestRuns(const std::vector<KeptRun>& newestFirst) {
    std::vector<KeptRun> order = newestFirst;
    std::stable_sort(order.begin(), order.end(), [](const KeptRun& a, const KeptRun& b) {
        return a.level != b.level ? a.level > b.level : a.id < b.id;
    });
    std::vector<int64_t> ids;
    for (size_t i = 0; i < order.size() && i < kKeptBest; ++i) ids.push_back(order[i].id);
    return ids;
}

std::vector<int64_t> bestRuns(const std::vector<RunHistoryRecord>& newestFirst) {
    std::vector<KeptRun> runs;
    for (const RunHistoryRecord& r : newestFirst) runs.push_back({r.id, r.level});
    return bestRuns(runs);
}

int64_t takeRunId(engine::PreferenceStore& store) {
    const int64_t id = std::max<int64_t>(store.getInt(kHistoryNextKey, 1), 1);
    store.setInt(kHistoryNextKey, static_cast<int32_t>(id + 1));
    return id;
}

namespace {

// The index as stored; an empty one, which takes in every record, when there is none yet or it
// cannot be read (it goes aside then).
RunIndex storedIndex(engine::PreferenceStore& store) {
    const std::optional<std::string> text = store.getString(kHistoryIndexKey);
    if (!text) return {};
    try {
        return readRunIndex(*text, kHistoryIndexKey);
    } catch (const engine::DataError& e) {
        store.keepAside(kHistoryIndexKey, e.what());
        return {};
    }
}

}  // namespace

int64_t addRun(engine::PreferenceStore& store, RunHistoryRecord record) {
    if (record.id <= 0) record.id = takeRunId(store);
    store.setString(historyKey(record.id), runRecordText(record));
    RunIndex index = storedIndex(store);
    // Records stored since the index last took them in: by a build before it, or all of them in
    // a store that has no index yet.
    const int64_t given = store.getInt(kHistoryNextKey, 1) - 1;
    for (int64_t id = index.upTo + 1; id <= given; ++id)
        if (id != record.id && store.hasKey(historyKey(id)))
            if (std::optional<RunHistoryRecord> run = storedRun(store, id))
                index.runs.push_back({id, run->level});
    index.upTo = std::max({index.upTo, given, record.id});
    // A record kept aside as unreadable since is no longer kept.
    std::erase_if(index.runs, [&](const KeptRun& r) {
        return r.id == record.id || !store.hasKey(historyKey(r.id));
    });
    index.runs.push_back({record.id, record.level});
    std::sort(index.runs.begin(), index.runs.end(),
              [](const KeptRun& a, const KeptRun& b) { return a.id > b.id; });
    const std::vector<int64_t> best = bestRuns(index.runs);
    std::vector<KeptRun> kept;
    for (size_t i = 0; i < index.runs.size(); ++i) {
        const KeptRun& r = index.runs[i];
        if (i < kKeptRecent || std::find(best.begin(), best.end(), r.id) != best.end()) {
            kept.push_back(r);
            continue;
        }
        store.deleteKey(historyKey(r.id));
        store.deleteKey(runSaveKey(r.id));
    }
    index.runs = std::move(kept);
    store.setString(kHistoryIndexKey, runIndexText(index));
    return record.id;
}

}  // namespace leaf
