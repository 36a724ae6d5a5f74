// Building the carry-over objects.
#include "content/home/carry_overs.h"

#include "engine/core/world.h"
#include "game/data/player.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"

namespace content {

// Adds two objects to the world, one named by kCarryOver holding leaf::save, the other named
// "player" holding leaf::player.
void buildCarryOvers(engine::World& world) {
    world.create(std::string(leaf::scenepath::kCarryOver)).add<leaf::save>();
    world.create("player").add<leaf::player>();
}

}  // namespace content
