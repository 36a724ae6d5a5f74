// A sound an object makes: a clip from the assets folder, looped or once, at a volume. The front
// end plays what the sources ask for; a world without a sound device runs exactly the same.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;  // "audio/run_theme" stands for assets/audio/run_theme.wav
    bool loop = false;
    float volume = 1;  // 0..1; a value outside is heard as the nearer end

    // Starts the clip from its beginning, also when it is already playing.
    void play() {
        playing_ = true;
        ++starts_;
    }
    void stop() { playing_ = false; }

    // Whether the source was started and not stopped since. The world keeps no clock of the
    // clip, so a one-shot stays "playing" after its sound has died away.
    bool playing() const { return playing_; }
    // How often play() was called: each new count is one new start for the front end to hear.
    uint32_t starts() const { return starts_; }

private:
    bool playing_ = false;
    uint32_t starts_ = 0;
};

}  // namespace engine
