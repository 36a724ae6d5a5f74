// make_icons: draws the desktop icons from the hero's own pixel art, one PNG a size:
//   make_icons OUT_FOLDER [ASSETS_FOLDER]
// writes OUT_FOLDER/NxN/leafroad.png for each hicolor size. The build runs it, so the icons
// follow any change to the hero's pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/sprite_catalogue.h"

namespace {

namespace fs = std::filesystem;

// The hero as the run first shows it: body, then clothes, then hair, bottom layer first.
const char* const kLayers[] = {"hero_body", "cloth_pants", "cloth_shirt", "cloth_sleeves",
                               "hair_spiky"};
constexpr int kSizes[] = {16, 32, 48, 64, 128, 192, 256, 512};
// The icon's own pixel grid: the 24 x 32 hero on a square tile with a rim of leaf green.
constexpr int kGrid = 36;
constexpr uint32_t kTile = 0x4f8a3cff, kRim = 0x2d5a22ff;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One RGBA pixel per grid cell, the layers drawn over a rounded tile.
std::vector<uint32_t> composeIcon(const fs::path& assets) {
    std::vector<uint32_t> grid(kGrid * kGrid, 0);
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            bool corner = (x < 2 || x >= kGrid - 2) && (y < 2 || y >= kGrid - 2);
            bool rim = x == 0 || y == 0 || x == kGrid - 1 || y == kGrid - 1;
            if (!corner) grid[y * kGrid + x] = rim ? kRim : kTile;
        }
    for (const char* name : kLayers) {
        std::string file = std::string("sprites/") + name + ".txt";
        engine::PixelArt art = engine::parsePixelArt(readFile(assets / file), file);
        const int left = (kGrid - art.width) / 2, top = (kGrid - art.height) / 2;
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x)
                if (uint32_t p = art.at(x, y); (p & 0xff) != 0) {
                    int gx = left + x, gy = top + y;
                    if (gx >= 0 && gy >= 0 && gx < kGrid && gy < kGrid) grid[gy * kGrid + gx] = p;
                }
    }
    return grid;
}

// Nearest-neighbour scaling keeps the pixel look at every size.
void writeIcon(const std::vector<uint32_t>& grid, int size, const fs::path& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[y * pitch + x] = grid[(y * kGrid / size) * kGrid + x * kGrid / size];
    int failed = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (failed != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make_icons OUT_FOLDER [ASSETS_FOLDER]\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path assets = argc > 2 ? fs::path(argv[2]) : fs::path(LEAFROAD_SOURCE_ASSETS);
    try {
        std::vector<uint32_t> grid = composeIcon(assets);
        for (int size : kSizes) {
            fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size));
            fs::create_directories(dir);
            writeIcon(grid, size, dir / "leafroad.png");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
