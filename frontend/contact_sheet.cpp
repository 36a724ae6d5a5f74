// Drawing the contact sheet of every sprite.
#include "frontend/contact_sheet.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <string>

#include "frontend/frontend_error.h"
#include "frontend/painter.h"
#include "frontend/sprite_textures.h"
#include "frontend/text_renderer.h"

namespace frontend {

namespace {

using L = ContactSheetLayout;

// A mid-tone behind every picture, so dark outlines and white highlights both show; the cells
// stand out a little from the sheet.
constexpr engine::Color kSheet{0.17f, 0.19f, 0.22f, 1}, kCell{0.36f, 0.42f, 0.38f, 1};
constexpr engine::Color kName{0.95f, 0.95f, 0.92f, 1}, kSize{0.7f, 0.75f, 0.8f, 1};
constexpr float kNameSize = 13, kSizeSize = 11;

}  // namespace

// Rounds up to whole rows: 17 sprites take (17 + 7) / 8 = 3 rows, a sheet of 1104 x 466. An empty
// catalogue still gets one row, 1104 x 166.
SDL_Point ContactSheetLayout::size(size_t sprites) {
    const int rows = static_cast<int>((sprites + kColumns - 1) / kColumns);
    return {kColumns * kCellWidth + 2 * kMargin, std::max(rows, 1) * kCellHeight + 2 * kMargin};
}

SDL_Rect ContactSheetLayout::cell(size_t index) {
    // Index 10 is column 2, row 1, so its cell starts at (280, 158). The 4 pixels taken off each
    // side length leave the gap between neighbours.
    const int col = static_cast<int>(index % kColumns), row = static_cast<int>(index / kColumns);
    return {kMargin + col * kCellWidth, kMargin + row * kCellHeight, kCellWidth - 4,
            kCellHeight - 4};
}

SDL_FRect ContactSheetLayout::picture(const SDL_Rect& cell, int w, int h) {
    // The 1 keeps a sprite of no size from dividing by zero. Integer division below gives the
    // whole scale: 40 x 30 is drawn at 96 / 40 = 2, so 80 x 60, while 192 x 96 shrinks by 0.5 to
    // 96 x 48.
    const int big = std::max({w, h, 1});
    // Whole scales keep every sprite pixel the same size; only what is larger than the square
    // is shrunk to fit it.
    const float scale = big <= kPicture ? static_cast<float>(kPicture / big)
                                        : static_cast<float>(kPicture) / static_cast<float>(big);
    const float pw = w * scale, ph = h * scale;
    // Centred across the cell, but vertically on the picture square, 8 + 48 = 56 pixels below the
    // cell's top, which keeps the space underneath for the labels.
    const float cx = cell.x + cell.w / 2.0f, cy = cell.y + kMargin + kPicture / 2.0f;
    return {cx - pw / 2, cy - ph / 2, pw, ph};
}

SurfacePtr renderContactSheet(const engine::SpriteCatalogue& sprites,
                              const std::filesystem::path& textFont) {
    const SDL_Point size = L::size(sprites.size());
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw FrontendError(std::string("cannot make a surface: ") + SDL_GetError());
    // Draws straight into the surface's pixels, so no window is needed. Declared after the
    // surface, it is destroyed first, also when something below throws.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        throw FrontendError(std::string("cannot make the software renderer: ") + SDL_GetError());
    {
        // The inner block ends the life of these three while the renderer they were built on still
        // exists.
        SpriteTextures textures(renderer.get(), sprites, nullptr);
        TextRenderer text(renderer.get(), textFont);
        Painter painter(renderer.get(), textures, text);
        painter.rect({0, 0, float(size.x), float(size.y)}, kSheet);
        TextBox nameStyle;
        nameStyle.size = kNameSize;
        TextBox sizeStyle;
        sizeStyle.size = kSizeSize;
        sizeStyle.wrap = false;
        size_t index = 0;
        for (const auto& [name, def] : sprites.all()) {
            const SDL_Rect c = L::cell(index++);
            painter.rect({float(c.x), float(c.y), float(c.w), float(c.h)}, kCell);
            const SDL_FRect at = L::picture(c, def.width, def.height);
            // A sprite without a texture gets the painter's placeholder, so one bad picture does
            // not stop the sheet.
            if (const SpriteTexture* tex = textures.get(name))
                painter.sprite(*tex, at, {1, 1, 1, 1});
            else
                painter.missing(at);
            // 8 + 96 + 8 = 112 pixels below the cell's top, which leaves 34 for the labels.
            const float labelTop = c.y + 2.0f * L::kMargin + L::kPicture;
            painter.text(name, {float(c.x) + 2, labelTop, float(c.w) - 4, kNameSize * 2.2f}, kName,
                         nameStyle);
            // Measured up from the cell's bottom edge: the box starts 15.4 pixels above it and is
            // 14.3 high.
            painter.text(
                std::to_string(def.width) + " x " + std::to_string(def.height),
                {float(c.x), float(c.y + c.h) - kSizeSize * 1.4f, float(c.w), kSizeSize * 1.3f},
                kSize, sizeStyle);
        }
        // Carries out the drawing SDL may still have queued; it has to happen before the textures
        // go and the surface is returned.
        SDL_RenderPresent(renderer.get());
        text.endFrame();
    }
    return surface;
}

void writeContactSheet(const engine::SpriteCatalogue& sprites,
                       const std::filesystem::path& textFont, const std::filesystem::path& file) {
    // Drawn in full before the file is touched, so a failure in drawing leaves an existing file as
    // it was.
    SurfacePtr surface = renderContactSheet(sprites, textFont);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw FrontendError("cannot write the contact sheet " + file.string() + ": " +
                            IMG_GetError());
}

}  // namespace frontend
