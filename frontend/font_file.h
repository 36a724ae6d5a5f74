// A font file read once into memory through the game's one reader of outside files (so a FIFO or
// a device named as the font is refused at once rather than waited on), and opened from there at
// any size.
#pragma once

#include <filesystem>
#include <string>

#include "frontend/sdl_handles.h"

namespace frontend {

class FontFile {
public:
    // Throws FrontendError naming the file and the reason when it cannot be read.
    explicit FontFile(std::filesystem::path path);
    // The font at `points`, or null with SDL_ttf's reason in TTF_GetError(). Every font opened
    // reads from this object's bytes, so it must not outlive it.
    FontPtr open(int points) const;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::string bytes_;
};

}  // namespace frontend
