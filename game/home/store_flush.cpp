// Flushing the store from a hub page.
#include "game/home/store_flush.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/store/store_error.h"

namespace leaf {

void flushStore(engine::World& world, std::string_view who) {
    try {
        world.store().flush();
    } catch (const engine::StoreError& e) {
        world.log().line(std::string(who) + ": the store did not reach the disk: " + e.what());
    }
}

}  // namespace leaf
