// A memory store that notes what it is asked to do: every write and deletion with the commit it
// lands in, every text read by key, and on request the values as they stand after each commit
// (what a game killed before the next commit leaves on disk).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/cached_store.h"
#include "engine/store/memory_store.h"

namespace leafroad_test {

class CommitLogStore final : public engine::CachedStore {
public:
    using Values = std::map<std::string, engine::PrefValue>;

    explicit CommitLogStore(bool keepSnapshots = false) : keepSnapshots_(keepSnapshots) {}

    void flush() override { commit(); }
    void endFrame() override { commit(); }

    std::optional<std::string> getString(std::string_view key) const override {
        reads.emplace_back(key);
        return CachedStore::getString(key);
    }

    struct Change {
        std::string key;
        size_t size = 0;  // of a text written; 0 for a number or a deletion
        bool deleted = false;
        int commit = 0;  // the number of the commit it lands in, from 1
    };
    std::vector<Change> changes;
    mutable std::vector<std::string> reads;
    // The values after each commit, the first commit's first.
    std::vector<Values> snapshots;

    int commits() const { return commits_; }

private:
    void recordSet(const std::string& key, const engine::PrefValue& value) override {
        const auto* text = std::get_if<std::string>(&value);
        changes.push_back({key, text ? text->size() : 0, false, commits_ + 1});
    }
    void recordDelete(const std::string& key) override {
        changes.push_back({key, 0, true, commits_ + 1});
    }

    void commit() {
        if (!dirty()) return;
        ++commits_;
        setDirty(false);
        if (!keepSnapshots_) return;
        Values now;
        forEachValue([&](const std::string& k, const engine::PrefValue& v) { now[k] = v; });
        snapshots.push_back(std::move(now));
    }

    bool keepSnapshots_;
    int commits_ = 0;
};

// A store holding `values`, as a game started again on them would find it.
inline std::shared_ptr<engine::MemoryStore> storeOf(const CommitLogStore::Values& values) {
    auto store = std::make_shared<engine::MemoryStore>();
    for (const auto& [key, value] : values) {
        if (const int32_t* i = std::get_if<int32_t>(&value))
            store->setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            store->setFloat(key, *f);
        else
            store->setString(key, std::get<std::string>(value));
    }
    store->flush();
    return store;
}

}  // namespace leafroad_test
