// The check that every sprite name the content and data refer to exists in assets/sprites.json.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

// One message per missing or unreadable sprite, naming the file and field that refer to it.
std::vector<std::string> checkSprites(engine::World& world);

}  // namespace content
