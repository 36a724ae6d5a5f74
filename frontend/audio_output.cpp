// Opening and closing the mixer.
#include "frontend/audio_output.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <string>

#include "engine/util/log.h"

namespace frontend {

// Brings up SDL audio and then the mixer, recording each stage separately so that the destructor
// undoes exactly what succeeded, even when only the first did.
AudioOutput::AudioOutput(engine::Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.line(std::string("audio off: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.line(std::string("audio off: ") + Mix_GetError());
        return;
    }
    open_ = true;
}

AudioOutput::~AudioOutput() {
    // The mixer closes before the subsystem it runs on.
    if (open_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace frontend
