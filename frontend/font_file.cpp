// Reading a font file and opening it from memory.
#include "frontend/font_file.h"

#include <SDL2/SDL_ttf.h>

#include <climits>

#include "engine/util/file_text.h"
#include "frontend/frontend_error.h"

namespace frontend {

FontFile::FontFile(std::filesystem::path path) : path_(std::move(path)) {
    try {
        // Reads through path_, as the parameter has already been moved from.
        bytes_ = engine::readFileText(path_);
    } catch (const engine::FileReadError& e) {
        throw FrontendError("cannot open the font " + path_.string() + ": " + e.reason());
    }
}

FontPtr FontFile::open(int points) const {
    // SDL takes the length as an int, which a larger size would not fit.
    if (bytes_.size() > INT_MAX) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (!rw) return nullptr;
    // The 1 makes SDL_ttf close rw, even when opening fails; the 0 picks the first face of a
    // collection.
    return FontPtr(TTF_OpenFontIndexRW(rw, 1, points, 0));
}

}  // namespace frontend
