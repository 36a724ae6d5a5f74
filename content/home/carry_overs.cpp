// Building the carry-over objects.
#include "content/home/carry_overs.h"

#include "engine/core/world.h"
#include "game/data/player.h"
#include "game/data/save.h"

namespace content {

// Creates both objects afresh on every call, without checking whether the world already holds a
// pair.
void buildCarryOvers(engine::World& world) {
    world.create("save").add<leaf::save>();
    world.create("player").add<leaf::player>();
}

}  // namespace content
