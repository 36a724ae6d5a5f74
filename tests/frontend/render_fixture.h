// What the offscreen front-end tests share: SDL for drawing without a display, the system's text
// font, a catalogue with one red block, and reading back a drawn pixel.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "engine/render/sprite_catalogue.h"
#include "frontend/font_locator.h"
#include "frontend/scene_renderer.h"

namespace leafroad_test {

inline const char* const kBlockSprites = R"({"block": {"pixels": "block.txt"}})";
inline const char* const kBlockPixels = "palette\nr ff0000\npixels\nrr\nrr\n";

inline SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    SDL_LockSurface(s);
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    SDL_Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

inline bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        // The tests need no display and no sound card, whatever the shell says.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto errors = sprites.parse(kBlockSprites, "sprites.json",
                                    [](std::string_view) { return std::string(kBlockPixels); });
        EXPECT_TRUE(errors.empty());
        setup.sprites = &sprites;
        setup.textFont = frontend::findTextFont("");
    }

    engine::SpriteCatalogue sprites;
    frontend::RenderSetup setup;
};

}  // namespace leafroad_test
