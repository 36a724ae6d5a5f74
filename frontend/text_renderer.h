// Text drawn with SDL_ttf: fonts opened per pixel size, and the textures of laid-out texts kept
// in a cache that forgets the least recently drawn ones.
//
// Textures are rendered white and tinted when drawn, so one texture serves a text in every
// colour (a fading number changes colour every frame); the cache key is the text, its pixel
// size, its wrap width, its alignment and its weight.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/ui/elements.h"
#include "frontend/font_file.h"
#include "frontend/sdl_handles.h"

namespace frontend {

struct TextStyle {
    int pixelSize = 24;  // line height in output pixels
    int wrapWidth = 0;   // output pixels; 0 = one line per paragraph
    engine::UiText::Align align = engine::UiText::Align::Center;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // output pixels
};

class TextRenderer {
public:
    // Throws FrontendError when the font file cannot be opened.
    TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontPath);

    // The texture of the text, or one with no texture for an empty text. Valid until the next
    // endFrame().
    TextTexture get(const std::string& text, const TextStyle& style);
    // Forgets the least recently drawn textures beyond the budget; those drawn in the frame
    // that ends are kept.
    void endFrame();

    size_t cachedCount() const { return entries_.size(); }
    // Glyph sizes are asked of the font in points; this is its line height per point.
    float lineHeightPerPoint() const { return lineHeightPerPoint_; }

    static constexpr size_t kMaxEntries = 600;
    static constexpr size_t kMaxBytes = 48u << 20;

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
        std::list<Key>::iterator order;
    };

    TTF_Font* font(int pixelSize, bool bold);
    SurfacePtr render(const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer_;
    // Declared before the fonts, which read from its bytes.
    FontFile fontFile_;
    float lineHeightPerPoint_ = 1;
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::list<Key> recency_;  // most recent first
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace frontend
