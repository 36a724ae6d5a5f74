// Drawing primitives over SDL_Renderer.
#include "frontend/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {

namespace {

// Draws sprites, rectangles, dots and texts as tinted texture copies, with only outlines drawn as
// lines. The copies all end in one method that sets tint and opacity anew each time, because SDL
// keeps them on the texture and textures are shared between draws. Tiling and nine-slicing first
// cut the texture into pieces, and texts are rendered in output pixels, then scaled back to canvas
// units. Colour channels are clamped to 0..1 before conversion, so 0.5 becomes 128 and 1.3 becomes
// 255.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// One stretch of an axis: where on screen and which texels.
struct Piece {
    float dst, dstLen;
    float src, srcLen;
};

// The pieces of a texture of `texLen` texels repeated `tiles` times over [start, start + len),
// shifted by `offset` texture lengths.
std::vector<Piece> wrapAxis(float start, float len, int texLen, float tiles, float offset) {
    std::vector<Piece> out;
    if (len <= 0 || texLen <= 0) return out;
    if (tiles <= 0) tiles = 1;
    float tile = len / tiles;
    // Taking the floor leaves a shift in 0..1 for negative offsets too: -0.25 becomes 0.75.
    float shift = offset - std::floor(offset);
    float end = start + len;
    // Starts up to one tile early so the strip is covered from its edge. From 0, length 100 with 2
    // tiles and offset 0.5 puts 50-unit tiles at -25, 25 and 75, clipped to 0-25, 25-75 and
    // 75-100; the first piece starts halfway through the texture. The cap bounds the list for huge
    // tile counts.
    for (float s = start - shift * tile; s < end && out.size() < 4096; s += tile) {
        float a = std::max(s, start), b = std::min(s + tile, end);
        if (b <= a) continue;
        out.push_back({a, b - a, (a - s) / tile * texLen, (b - a) / tile * texLen});
    }
    return out;
}

SDL_Rect texelRect(float x, float w, float y, float h) {
    // The small addition keeps a start that rounding left at 7.9999 from falling to texel 7
    // instead of 8.
    int x0 = static_cast<int>(std::floor(x + 0.001f)),
        y0 = static_cast<int>(std::floor(y + 0.001f));
    int x1 = static_cast<int>(std::lround(x + w)), y1 = static_cast<int>(std::lround(y + h));
    // At least one texel is taken, so a sliver of a tile still has something to show.
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, SpriteTextures& sprites, TextRenderer& text)
    : renderer_(renderer), sprites_(sprites), text_(text) {}

void Painter::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, engine::Color c,
                   const Turn& t) {
    if (!tex || c.a <= 0) return;
    SDL_SetTextureColorMod(tex, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(tex, channel(c.a));
    int flip = (t.flipX ? SDL_FLIP_HORIZONTAL : 0) | (t.flipY ? SDL_FLIP_VERTICAL : 0);
    if (t.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, tex, src, &dst);
        return;
    }
    // SDL measures the centre from the corner of dst, while Turn holds a canvas point: pivot x 110
    // with dst.x 100 becomes 10.
    SDL_FPoint centre{t.pivot.x - dst.x, t.pivot.y - dst.y};
    SDL_RenderCopyExF(renderer_, tex, src, &dst, t.angle, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

void Painter::sprite(const SpriteTexture& s, const SDL_FRect& dst, engine::Color c, Turn t) {
    if (s.def) {
        // A sprite turned to face the house direction turns the other way when mirrored.
        t.angle += t.flipX != t.flipY ? -s.def->rotate : s.def->rotate;
        // Two mirrorings cancel out. This must follow the angle, which depends on the caller's
        // flips alone.
        t.flipX = t.flipX != s.def->flipX;
    }
    copy(s.texture, nullptr, dst, c, t);
}

void Painter::tiled(const SpriteTexture& s, const SDL_FRect& dst, engine::Color c, float tilesX,
                    float offsetX, float offsetY, bool flipX) {
    auto xs = wrapAxis(dst.x, dst.w, s.texWidth, tilesX, offsetX);
    // One tile fills the height, so a fractional offset splits it into the texture's lower part,
    // then its upper part.
    auto ys = wrapAxis(dst.y, dst.h, s.texHeight, 1, offsetY);
    Turn t;
    t.flipX = flipX;
    for (const Piece& py : ys)
        for (const Piece& px : xs) {
            SDL_Rect src = texelRect(px.src, px.srcLen, py.src, py.srcLen);
            // Mirroring each piece is not enough; their order must be reversed too. In a 100-unit
            // strip, a 25-unit piece at the left edge moves to 75.
            float x = flipX ? dst.x + dst.w - (px.dst - dst.x) - px.dstLen : px.dst;
            copy(s.texture, &src, {x, py.dst, px.dstLen, py.dstLen}, c, t);
        }
}

void Painter::nineSlice(const SpriteTexture& s, const SDL_FRect& dst, engine::Color c,
                        float corner) {
    int b = s.def ? s.def->border : 0;
    // Without a border, or with no texels left between the borders, the whole sprite is stretched
    // instead.
    if (b <= 0 || s.texWidth <= 2 * b || s.texHeight <= 2 * b) return sprite(s, dst, c);
    // Opposite corners may not overlap: a 20 x 60 box asked for corners of 16 gets 10, and the
    // empty middle column is skipped below.
    corner = std::min({corner, dst.w / 2, dst.h / 2});
    const float sx[4] = {0, float(b), float(s.texWidth - b), float(s.texWidth)};
    const float sy[4] = {0, float(b), float(s.texHeight - b), float(s.texHeight)};
    const float dx[4] = {dst.x, dst.x + corner, dst.x + dst.w - corner, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + corner, dst.y + dst.h - corner, dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            SDL_Rect src = texelRect(sx[i], sx[i + 1] - sx[i], sy[j], sy[j + 1] - sy[j]);
            copy(s.texture, &src, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]}, c, {});
        }
}

// Stretching the white texture lets a plain rectangle be tinted, turned and blended like a sprite.
void Painter::rect(const SDL_FRect& dst, engine::Color c, Turn t) {
    copy(sprites_.white(), nullptr, dst, c, t);
}

void Painter::outline(const SDL_FRect& dst, engine::Color c) {
    // Lines use the renderer's own blend mode, not a texture's; without this the alpha could be
    // ignored.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderDrawRectF(renderer_, &dst);
}

namespace {

TextStyle textStyle(const TextBox& style, float boxWidth, float outputScale) {
    TextStyle ts;
    ts.pixelSize = std::max(4, static_cast<int>(std::lround(style.size * outputScale)));
    // Zero stands for no wrapping, so a very narrow wrapped box is kept at 1 pixel or more.
    ts.wrapWidth = style.wrap ? std::max(1, static_cast<int>(boxWidth * outputScale)) : 0;
    ts.align = style.align;
    ts.bold = style.bold;
    return ts;
}

}  // namespace

SDL_FPoint Painter::measure(const std::string& text, const TextBox& style) {
    if (text.empty()) return {0, 0};
    TextTexture tex = text_.get(text, textStyle(style, 0, outputScale_));
    return {tex.width / outputScale_, tex.height / outputScale_};
}

SDL_FRect Painter::text(const std::string& text, const SDL_FRect& box, engine::Color c,
                        const TextBox& style, Turn t) {
    if (text.empty() || c.a <= 0) return {box.x, box.y, 0, 0};
    TextTexture tex = text_.get(text, textStyle(style, box.w, outputScale_));
    if (!tex.texture) return {box.x, box.y, 0, 0};
    float w = tex.width / outputScale_, h = tex.height / outputScale_;
    float x = box.x + (box.w - w) / 2;
    if (style.align == engine::UiText::Align::Left) x = box.x;
    if (style.align == engine::UiText::Align::Right) x = box.x + box.w - w;
    SDL_FRect dst{x, box.y + (box.h - h) / 2, w, h};
    if (style.outline) {
        // Eight copies a little apart make a rim as wide as a thick stroke of the glyphs.
        const float d = std::max(1.0f, style.size / 12);
        // The rim's opacity follows the text's, so both fade together.
        const engine::Color rim{0.08f, 0.05f, 0.05f, 0.9f * c.a};
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                Turn st = t;
                // The pivot moves with the copy, so a turned text's rim is the same turned image
                // shifted by exactly this step.
                st.pivot = {t.pivot.x + dx * d, t.pivot.y + dy * d};
                copy(tex.texture, nullptr, {dst.x + dx * d, dst.y + dy * d, w, h}, rim, st);
            }
    } else if (style.shadow) {
        float d = std::max(1.0f, style.size / 16);
        Turn st = t;
        st.pivot = {t.pivot.x + d, t.pivot.y + d};
        copy(tex.texture, nullptr, {dst.x + d, dst.y + d, w, h}, {0, 0, 0, 0.6f * c.a}, st);
    }
    // Drawn last, to lie over the dark copies.
    copy(tex.texture, nullptr, dst, c, t);
    return dst;
}

void Painter::dot(SDL_FPoint centre, float radius, engine::Color c) {
    copy(sprites_.dot(), nullptr, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, c,
         {});
}

void Painter::missing(const SDL_FRect& dst) {
    outline(dst, {1, 0, 1, 1});
}

}  // namespace frontend
