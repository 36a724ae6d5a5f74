// The hub pages' flush of the preference store.
#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace leaf {

// A flush the disk refuses leaves the values in the store's memory and later frames retry, with
// the store notice showing meanwhile, so the page carries on; the log says so under `who`.
void flushStore(engine::World& world, std::string_view who);

}  // namespace leaf
