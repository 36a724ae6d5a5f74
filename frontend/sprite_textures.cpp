// Making sprite textures from pixel art.
#include "frontend/sprite_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"

namespace frontend {

// Makes a texture from a sprite's pixel art the first time its name is asked for and remembers the
// outcome, failures included, so later requests neither rebuild nor retry. A name that gives no
// texture is logged once, if there is a log, and yields null. The white pixel and the soft dot
// used for plain shapes are made up front.
SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const engine::SpriteCatalogue& catalogue,
                               engine::Log* log)
    : renderer_(renderer), catalogue_(catalogue), log_(log) {
    engine::PixelArt one{1, 1, {0xFFFFFFFF}};
    white_ = fromPixels(one, SDL_ScaleModeNearest);
    constexpr int kDot = 16;
    engine::PixelArt dot{kDot, kDot, {}};
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
            float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Alpha sits in the lowest byte of this pixel format. Squaring softens the edge:
            // halfway out, a is 0.5 and alpha 63.
            dot.rgba.push_back(0xFFFFFF00u | static_cast<uint32_t>(a * a * 255));
        }
    dot_ = fromPixels(dot, SDL_ScaleModeLinear);
}

TexturePtr SpriteTextures::fromPixels(const engine::PixelArt& art, SDL_ScaleMode mode) {
    TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                   art.width, art.height));
    if (!t) return t;
    SDL_UpdateTexture(t.get(), nullptr, art.rgba.data(), art.width * 4);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), mode);
    return t;
}

const SpriteTexture* SpriteTextures::get(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = made_.find(name); it != made_.end())
        return it->second.texture ? &it->second : nullptr;
    const engine::SpriteDef* def = catalogue_.find(name);
    SpriteTexture st;
    st.def = def;
    if (def) {
        TexturePtr t = fromPixels(def->pixels, SDL_ScaleModeNearest);
        if (t) {
            SDL_QueryTexture(t.get(), nullptr, nullptr, &st.texWidth, &st.texHeight);
            // A plain pointer is enough here: owned_ takes over the texture on the next line, and
            // moving the handle does not change the address.
            st.texture = t.get();
            owned_.emplace(std::string(name), std::move(t));
        }
    }
    if (!st.texture && log_ && reported_.emplace(name).second)
        log_->line(std::string(def ? "sprite cannot be drawn: " : "sprite not found: ") +
                   std::string(name));
    auto [it, _] = made_.emplace(std::string(name), st);
    return it->second.texture ? &it->second : nullptr;
}

}  // namespace frontend
