// Ticking the world with no display.
#include "frontend/headless.h"

#include "engine/core/world.h"

namespace frontend {

void runHeadless(engine::World& world, int frames) {
    for (int i = 0; i < frames && !world.quitRequested(); ++i) world.tick(engine::Time::kFixedStep);
}

}  // namespace frontend
