// The front end without a window: fixed 1/60 s ticks as fast as the machine runs them.
#pragma once

namespace engine {
class World;
}

namespace frontend {

// Ticks `frames` times, or until the game asks to quit.
void runHeadless(engine::World& world, int frames);

}  // namespace frontend
