// The run scene "playscence": the camera with the run controller, the hero, the road and the
// canvas, wired together the way the designer set them up.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kRunScene = "playscence";

// Throws engine::DataError when tuning.json or a data table cannot be read.
void buildRunScene(engine::World& world);

}  // namespace content
