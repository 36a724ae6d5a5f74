// The title scene "homepage": the game's name over the road and the button into the hub.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kTitleScene = "homepage";
inline constexpr const char* kStartButtonPath = "Canvas/start";
inline constexpr const char* kQuitButtonPath = "Canvas/quit";

// Throws engine::DataError when tuning.json cannot be read.
void buildTitleScene(engine::World& world);

}  // namespace content
