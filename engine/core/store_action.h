// One player action as one commit of the preference store: what the action writes while the
// scope is open reaches the disk together when the outermost scope closes, or not at all.
#pragma once

#include "engine/core/world.h"
#include "engine/store/preference_store.h"

namespace engine {

class StoreAction {
public:
    explicit StoreAction(World& world) : world_(world), store_(world.store()) {
        store_.beginAction();
    }
    StoreAction(const StoreAction&) = delete;
    StoreAction& operator=(const StoreAction&) = delete;
    // Commits through the world's keeper, which retries a commit the disk refuses, whole.
    ~StoreAction() {
        store_.endAction();
        if (!store_.inAction()) world_.flushStore();
    }

private:
    World& world_;
    PreferenceStore& store_;
};

}  // namespace engine
