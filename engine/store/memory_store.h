// A preference store that lives only in memory, for tests; it counts commits so that a test can
// tell whether a frame would have reached the disk.
#pragma once

#include "engine/store/cached_store.h"

namespace engine {

class MemoryStore final : public CachedStore {
public:
    void flush() override { commit(); }
    void endFrame() override { commit(); }

    // How many times a dirty store was committed.
    int commits() const { return commits_; }

private:
    void commit() {
        if (!dirty()) return;
        ++commits_;
        setDirty(false);
    }

    int commits_ = 0;
};

}  // namespace engine
