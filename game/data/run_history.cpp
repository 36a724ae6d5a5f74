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

RunHistoryRecord readRunRecord(std::string_view text, std::string_view source) {
    RunHistoryRecord record = engine::json::fromJson<RunHistoryRecord>(text, source);
    if (record.version < 1 || record.version > kRunHistoryVersion)
        throw engine::DataError(std::string(source), "/version",
                                "a run record of version " + std::to_string(record.version) +
                                    ", this game reads 1 to " + std::to_string(kRunHistoryVersion));
    return record;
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

std::vector<int64_t> bestRuns(const std::vector<RunHistoryRecord>& newestFirst) {
    std::vector<const RunHistoryRecord*> order;
    for (const RunHistoryRecord& r : newestFirst) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        return a->level != b->level ? a->level > b->level : a->id < b->id;
    });
    std::vector<int64_t> ids;
    for (size_t i = 0; i < order.size() && i < kKeptBest; ++i) ids.push_back(order[i]->id);
    return ids;
}

int64_t takeRunId(engine::PreferenceStore& store) {
    const int64_t id = std::max<int64_t>(store.getInt(kHistoryNextKey, 1), 1);
    store.setInt(kHistoryNextKey, static_cast<int32_t>(id + 1));
    return id;
}

int64_t addRun(engine::PreferenceStore& store, RunHistoryRecord record) {
    if (record.id <= 0) record.id = takeRunId(store);
    store.setString(historyKey(record.id), runRecordText(record));
    const std::vector<RunHistoryRecord> runs = storedRuns(store);
    const std::vector<int64_t> best = bestRuns(runs);
    for (size_t i = kKeptRecent; i < runs.size(); ++i)
        if (std::find(best.begin(), best.end(), runs[i].id) == best.end()) {
            store.deleteKey(historyKey(runs[i].id));
            store.deleteKey(runSaveKey(runs[i].id));
        }
    return record.id;
}

}  // namespace leaf
