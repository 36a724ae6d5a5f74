// The run's music: the scene object "music", whose audio source loops the run theme from the
// start of the scene. The volume slider of the pause menu sets its volume.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kRunTheme = "audio/run_theme";
// The music's volume when the scene starts, 0..1; the volume slider starts at the same place.
inline constexpr float kRunMusicVolume = 0.8f;

void buildRunMusic(engine::World& world);

}  // namespace content
