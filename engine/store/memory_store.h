// A preference store that lives only in memory, for tests; it counts commits so that a test can
// tell whether a frame would have reached the disk, and keeps what was kept aside.
#pragma once

#include <vector>

#include "engine/store/cached_store.h"

namespace engine {

class MemoryStore final : public CachedStore {
public:
    void flush() override { commit(); }
    void endFrame() override { commit(); }

    // How many times a dirty store was committed.
    int commits() const { return commits_; }

    struct KeptAside {
        std::string key;
        PrefValue value;
        std::string reason;
    };
    const std::vector<KeptAside>& keptAside() const { return keptAside_; }

private:
    void recordKeepAside(const std::string& key, const PrefValue& value,
                         const std::string& reason) override {
        keptAside_.push_back({key, value, reason});
    }

    void commit() {
        if (!dirty()) return;
        ++commits_;
        setDirty(false);
    }

    int commits_ = 0;
    std::vector<KeptAside> keptAside_;
};

}  // namespace engine
