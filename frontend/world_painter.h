// Draws the world as the camera sees it: every render component of every active object outside
// the UI, by order and then by creation.
#pragma once

#include "frontend/painter.h"

namespace engine {
class World;
}

namespace frontend {

void paintWorld(Painter& p, const engine::World& world);

}  // namespace frontend
