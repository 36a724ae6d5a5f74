// What the renderer needs to draw the game's objects: the sprite catalogue, the font and the log.
#pragma once

#include <string>

#include "frontend/scene_renderer.h"

namespace engine {
class SpriteCatalogue;
class World;
}  // namespace engine

namespace app {

// `font` is the --font option.
frontend::RenderSetup renderSetup(const std::string& font, const engine::SpriteCatalogue& sprites,
                                  engine::World& world);

}  // namespace app
