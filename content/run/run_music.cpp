// Making the music object and starting it.
#include "content/run/run_music.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/scene_paths.h"

namespace content {

// Creates the music object and sets clip, loop and volume before play, so that the theme starts
// with all three in force.
void buildRunMusic(engine::World& world) {
    auto& music = world.create(std::string(leaf::scenepath::kMusic)).add<engine::AudioSource>();
    music.clip = kRunTheme;
    music.loop = true;
    music.volume = kRunMusicVolume;
    music.play();
}

}  // namespace content
