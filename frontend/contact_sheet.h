// A picture of every sprite in the catalogue, each in a cell of its own over its name and size,
// drawn by the game's own painter, so that a designer reviews the art at a glance.
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>

#include "engine/render/sprite_catalogue.h"
#include "frontend/sdl_handles.h"

namespace frontend {

// Where the sheet puts things, in pixels: cells of `cellWidth` x `cellHeight` in rows of
// `columns`, in name order; a sprite is drawn at the largest whole scale that fits its
// `picture` square (smaller than 1 only for sprites larger than it), its label below.
struct ContactSheetLayout {
    static constexpr int kColumns = 8;
    static constexpr int kCellWidth = 136, kCellHeight = 150;
    static constexpr int kPicture = 96;
    static constexpr int kMargin = 8;  // round the sheet and between the picture and its cell
    static SDL_Point size(size_t sprites);
    // The cell of the sprite at `index` in name order.
    static SDL_Rect cell(size_t index);
    // Where a sprite of w x h pixels is drawn inside its cell.
    static SDL_FRect picture(const SDL_Rect& cell, int w, int h);
};

// Draws the sheet. Needs an SdlSession; throws FrontendError when the surface, the renderer or
// the text font cannot be made.
SurfacePtr renderContactSheet(const engine::SpriteCatalogue& sprites,
                              const std::filesystem::path& textFont);

// Draws the sheet and writes it as PNG; throws FrontendError naming the file when it cannot be
// written.
void writeContactSheet(const engine::SpriteCatalogue& sprites,
                       const std::filesystem::path& textFont, const std::filesystem::path& file);

}  // namespace frontend
