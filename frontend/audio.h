// The world's audio sources heard through SDL2_mixer. The first playing looped source streams as
// the music; every other source plays its clip on a mixer channel. Each frame the mixer follows
// the sources: starts, stops and volume changes. With no open device nothing is played at all.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace engine {
class AudioSource;
class Log;
class World;
}  // namespace engine

namespace frontend {

class AudioOutput;

class AudioPlayer {
public:
    // Clip names are relative to `assets`. The output must outlive the player.
    AudioPlayer(const AudioOutput& output, std::filesystem::path assets, engine::Log& log);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Brings the mixer in line with the sources of `world`; called once per drawn frame.
    void follow(engine::World& world);

    // The clip streaming as music now, or empty.
    std::string musicClip() const { return music_.stream ? music_.clip : std::string(); }
    // Effects still sounding (a looped one sounds until its source stops).
    int effectsSounding() const;

private:
    struct MixDeleter {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    // What a source was last seen asking for; the owner's handle tells a new source that took
    // the place of a destroyed one apart from the old one.
    struct Music {
        const engine::AudioSource* source = nullptr;
        engine::ObjectHandle owner;
        std::string clip;
        uint32_t starts = 0;
        std::unique_ptr<Mix_Music, MixDeleter> stream;
    };
    struct Effect {
        engine::ObjectHandle owner;
        uint32_t starts = 0;
        bool loop = false;
        int channel = -1;
        uint64_t play = 0;  // which play of the channel is this source's
        bool seen = false;
    };

    void followMusic(const engine::AudioSource* source, engine::ObjectHandle owner);
    void followEffect(const engine::AudioSource& source, engine::ObjectHandle owner);
    void startEffect(Effect& e, const engine::AudioSource& source);
    bool sounding(const Effect& e) const;
    void halt(Effect& e);
    void dropUnseen();
    Mix_Chunk* chunk(const std::string& clip);
    std::string pathOf(const std::string& clip) const;
    // Logs a clip that cannot be played, once; later frames keep quiet about it.
    void tellBroken(const std::string& clip, const char* error);

    bool open_;
    std::filesystem::path assets_;
    engine::Log& log_;
    Music music_;
    std::unordered_map<const engine::AudioSource*, Effect> effects_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixDeleter>> chunks_;
    std::set<std::string> broken_;
    std::vector<uint64_t> channelPlay_;  // per channel, the serial of its latest play
    uint64_t nextPlay_ = 1;
};

}  // namespace frontend
