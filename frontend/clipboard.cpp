// Writing the clipboard through SDL.
#include "frontend/clipboard.h"

#include <SDL2/SDL.h>

namespace frontend {

void copyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_SetClipboardText(text.c_str());
}

}  // namespace frontend
