// Initialising and shutting down SDL and SDL_ttf; both count their users, so sessions nest.
#include "frontend/sdl_session.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

#include "frontend/frontend_error.h"

namespace frontend {

SdlSession::SdlSession(uint32_t subsystems) : subsystems_(subsystems) {
    if (SDL_InitSubSystem(subsystems | SDL_INIT_EVENTS) != 0)
        throw FrontendError(std::string("SDL could not start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(subsystems | SDL_INIT_EVENTS);
        throw FrontendError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    }
}

SdlSession::~SdlSession() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_ | SDL_INIT_EVENTS);
}

}  // namespace frontend
