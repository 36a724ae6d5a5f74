// The store of a game whose data folder takes no writes at all: it plays from memory, starting
// empty, and every commit fails with the reason found at open, so the player sees the notice
// for as long as the game runs.
#pragma once

#include "engine/store/cached_store.h"
#include "engine/store/store_error.h"

namespace engine {

class UnwritableStore final : public CachedStore {
public:
    explicit UnwritableStore(StoreError why) : why_(std::move(why)) {}

    void flush() override { endFrame(); }
    void endFrame() override {
        if (dirty()) throw why_;
    }
    void probeWrite() override { throw why_; }

private:
    StoreError why_;
};

}  // namespace engine
