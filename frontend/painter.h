// The drawing primitives of both painters, in canvas units: sprites stretched, tiled or
// nine-sliced, plain rectangles, texts and particles, each tinted and optionally turned.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "engine/ui/elements.h"
#include "engine/util/math.h"
#include "frontend/sprite_textures.h"
#include "frontend/text_renderer.h"

namespace frontend {

// How a drawing is turned and mirrored: degrees clockwise about a canvas point.
struct Turn {
    float angle = 0;
    SDL_FPoint pivot{0, 0};
    bool flipX = false, flipY = false;
};

struct TextBox {
    float size = 24;  // canvas units of line height
    engine::UiText::Align align = engine::UiText::Align::Center;
    bool wrap = true;
    bool bold = false;
    bool shadow = false;   // a dark copy beneath, for text over the busy world
    bool outline = false;  // dark copies all round, which reads on any background
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text);

    SDL_Renderer* renderer() const { return renderer_; }
    SpriteTextures& sprites() { return sprites_; }
    // Output pixels per canvas unit: texts are rendered at this size so they stay sharp.
    void setOutputScale(float s) { outputScale_ = s > 0 ? s : 1; }
    float outputScale() const { return outputScale_; }

    void sprite(const SpriteTexture& s, const SDL_FRect& dst, engine::Color c, Turn t = {});
    // The texture repeated `tilesX` times across dst and shifted by the offsets (in texture
    // widths and heights), wrapping round: a scrolling strip.
    void tiled(const SpriteTexture& s, const SDL_FRect& dst, engine::Color c, float tilesX,
               float offsetX, float offsetY, bool flipX);
    // Corners keep `corner` canvas units; edges and middle stretch.
    void nineSlice(const SpriteTexture& s, const SDL_FRect& dst, engine::Color c, float corner);
    void rect(const SDL_FRect& dst, engine::Color c, Turn t = {});
    void outline(const SDL_FRect& dst, engine::Color c);
    // The size the text would take, in canvas units, as text() would place it.
    SDL_FPoint measure(const std::string& text, const TextBox& style);
    // Returns where the text went (an empty rectangle when nothing was drawn).
    SDL_FRect text(const std::string& text, const SDL_FRect& box, engine::Color c,
                   const TextBox& style, Turn t = {});
    // A soft dot centred on the point.
    void dot(SDL_FPoint centre, float radius, engine::Color c);
    // What a sprite that cannot be drawn shows: a magenta frame, so the gap is seen.
    void missing(const SDL_FRect& dst);

private:
    void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, engine::Color c,
              const Turn& t);

    SDL_Renderer* renderer_;
    SpriteTextures& sprites_;
    TextRenderer& text_;
    float outputScale_ = 1;
};

}  // namespace frontend
