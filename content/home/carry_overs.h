// The carry-over objects "save" and "player" that the title and the hub each hold, so that the
// game can start in either scene; the copy met first lives on and later ones remove themselves.
#pragma once

namespace engine {
class World;
}

namespace content {

void buildCarryOvers(engine::World& world);

}  // namespace content
