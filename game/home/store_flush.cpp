// Flushing the store from a hub page.
#include "game/home/store_flush.h"

#include <string>

#include "engine/core/world.h"

namespace leaf {

void flushStore(engine::World& world, std::string_view who) {
    // The store keeper logs the failure, retries on later frames and shows the notice.
    world.flushStore();
    if (world.storeKeeper().troubled())
        world.log().line(std::string(who) + ": the store did not reach the disk yet");
}

}  // namespace leaf
