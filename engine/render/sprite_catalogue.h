// The sprite catalogue: every sprite name the game can show, read from assets/sprites.json.
//
// Each name stands for a pixel-art text file:
//   "hero_body":    {"pixels": "sprites/hero_body.txt"}
//   "frame":        {"pixels": "sprites/frame.txt", "border": 3}
// Optional members: "flipX" (draw it mirrored), "rotate" (degrees, clockwise), "border" (the
// corners a nine-slice frame keeps, in sprite pixels).
//
// A pixel-art file is a palette and then rows of characters, '.' being transparent:
//   # comment
//   palette
//   k 1a1c2c        one character, then RRGGBB or RRGGBBAA
//   s f4c29b
//   pixels
//   ..kk..
//   .kssk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PixelArt {
    int width = 0, height = 0;
    std::vector<uint32_t> rgba;  // row by row from the top, 0xRRGGBBAA
    uint32_t at(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
};

struct SpriteDef {
    PixelArt pixels;
    int width = 0, height = 0;  // size in sprite pixels; a renderer's pixelsPerUnit scales it
    bool flipX = false;
    float rotate = 0;
    int border = 0;
    std::string file;  // the pixel file, as named in sprites.json
};

// Reads one pixel-art text. Throws DataError whose message names the source, the line and what
// was expected there ("sprites/hero_body.txt:7: expected a row of 24 characters, found 23").
PixelArt parsePixelArt(std::string_view text, std::string_view source);

class SpriteCatalogue {
public:
    // Reads `file` relative to the assets folder and returns its whole text; throws DataError.
    using FileReader = std::function<std::string(std::string_view file)>;

    // Reads root/sprites.json and every pixel file it names. Returns every error found, each
    // naming the file and the place; entries with errors are left out and the rest are kept.
    std::vector<std::string> load(const std::filesystem::path& root);
    // The same from a text already read; pixel files come through `read`.
    std::vector<std::string> parse(std::string_view json, std::string_view source,
                                   const FileReader& read);

    const SpriteDef* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    size_t size() const { return sprites_.size(); }
    const std::map<std::string, SpriteDef, std::less<>>& all() const { return sprites_; }

private:
    std::map<std::string, SpriteDef, std::less<>> sprites_;
};

}  // namespace engine
