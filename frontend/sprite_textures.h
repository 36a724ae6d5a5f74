// Textures of the catalogue's sprites, made when first drawn: pixel art copied texel for texel
// and scaled nearest-neighbour.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/sprite_catalogue.h"
#include "frontend/sdl_handles.h"

namespace engine {
class Log;
}

namespace frontend {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int texWidth = 0, texHeight = 0;  // texels
    const engine::SpriteDef* def = nullptr;
};

class SpriteTextures {
public:
    // `log` hears of every name that is asked for but missing, once.
    SpriteTextures(SDL_Renderer* renderer, const engine::SpriteCatalogue& catalogue,
                   engine::Log* log);

    // nullptr for a name the catalogue does not have or a sprite that cannot be made.
    const SpriteTexture* get(std::string_view name);
    // A 1 x 1 white texel, for plain rectangles that turn or flip like sprites.
    SDL_Texture* white() { return white_.get(); }
    // A soft round dot, for particles.
    SDL_Texture* dot() { return dot_.get(); }

private:
    TexturePtr fromPixels(const engine::PixelArt& art, SDL_ScaleMode mode);

    SDL_Renderer* renderer_;
    const engine::SpriteCatalogue& catalogue_;
    engine::Log* log_;
    std::map<std::string, SpriteTexture, std::less<>> made_;
    std::map<std::string, TexturePtr, std::less<>> owned_;
    std::set<std::string, std::less<>> reported_;
    TexturePtr white_, dot_;
};

}  // namespace frontend
