// The designer's side of the game: the scenes by name and the check of every data file.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

// Registers "homepage", "Firstpage" and "playscence" (those that exist) with the world.
void registerScenes(engine::World& world);

// Loads every asset and configuration file the game reads and returns every error found, each
// naming the file, the row and the field. Empty when all is well.
std::vector<std::string> checkData(engine::World& world);

}  // namespace content
