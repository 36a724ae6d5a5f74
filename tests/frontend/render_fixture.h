// What the offscreen front-end tests share: SDL for drawing without a display, the system's text
// font, and a catalogue with one red block.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/render/sprite_catalogue.h"
#include "frontend/font_locator.h"
#include "frontend/scene_renderer.h"

namespace leafroad_test {

inline const char* const kBlockSprites = R"({"block": {"pixels": "block.txt"}})";
inline const char* const kBlockPixels = "palette\nr ff0000\npixels\nrr\nrr\n";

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
