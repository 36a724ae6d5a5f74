// A memory store whose next commits fail as a troubled disk fails them, and which keeps what its
// commits landed apart from what the game sees, so that a test can tell what reached the "disk".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/cached_store.h"
#include "engine/store/store_error.h"

namespace leafroad_test {

class FailingStore final : public engine::CachedStore {
public:
    // The next `n` commits (and write probes) fail with `fault`.
    void failNext(int n, engine::StoreFault fault = engine::StoreFault::Full) {
        failuresLeft_ = n;
        fault_ = fault;
    }
    void failCheckpoints() { checkpointFails_ = true; }

    void flush() override { commit(); }
    void endFrame() override { commit(); }
    void checkpoint() override {
        if (checkpointFails_) throw engine::StoreError("cannot checkpoint: disk I/O error");
    }
    void probeWrite() override {
        ++attempts_;
        if (failuresLeft_ > 0) refuse();
    }

    // What the commits that landed hold.
    const std::map<std::string, engine::PrefValue, std::less<>>& disk() const { return disk_; }
    // Every commit or probe tried, failed or not.
    int attempts() const { return attempts_; }

private:
    void refuse() {
        --failuresLeft_;
        throw engine::StoreError("disk says no", fault_);
    }
    void commit() {
        if (!dirty()) return;
        ++attempts_;
        if (failuresLeft_ > 0) refuse();
        for (auto& [key, value] : pending_) {
            if (value)
                disk_.insert_or_assign(key, *value);
            else
                disk_.erase(key);
        }
        pending_.clear();
        setDirty(false);
    }
    void recordSet(const std::string& key, const engine::PrefValue& value) override {
        pending_.insert_or_assign(key, value);
    }
    void recordDelete(const std::string& key) override {
        pending_.insert_or_assign(key, std::nullopt);
    }

    int failuresLeft_ = 0;
    engine::StoreFault fault_ = engine::StoreFault::Full;
    bool checkpointFails_ = false;
    int attempts_ = 0;
    std::map<std::string, std::optional<engine::PrefValue>> pending_;
    std::map<std::string, engine::PrefValue, std::less<>> disk_;
};

}  // namespace leafroad_test
