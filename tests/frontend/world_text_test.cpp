// Texts over the fight drawn offscreen: two level tags of one keep-apart group standing on one
// spot are drawn one above the other, while texts outside any group are left where they are.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "render_fixture.h"

namespace leafroad_test {
namespace {

// The rows where the surface shows `pick`'s colour, as [first, last]; {-1, -1} when none do.
struct Rows {
    int first = -1, last = -1;
};
template <class Pick>
Rows rowsOf(SDL_Surface* s, Pick pick) {
    Rows r;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = 0;
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            std::memcpy(&v, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
            SDL_Color c;
            SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
            if (!pick(c)) continue;
            if (r.first < 0) r.first = y;
            r.last = y;
        }
    SDL_UnlockSurface(s);
    return r;
}

class WorldTexts : public RenderFixture, public ::testing::WithParamInterface<int> {
protected:
    WorldTexts() {
        world.create("Main Camera");
        tag("red", {1, 0, 0, 1});
        tag("blue", {0, 0, 1, 1});
    }

    void tag(const char* name, engine::Color color) {
        engine::GameObject& o = world.create(name);
        auto& t = o.add<engine::WorldText>();
        t.text = "LV11 弓箭手";
        t.size = 0.3f;
        t.color = color;
        t.outline = true;
        t.keepApart = GetParam();
    }

    frontend::SdlSession session{0};
    engine::World world;
};

TEST_P(WorldTexts, TagsOfAGroupStandApart) {
    frontend::SurfacePtr frame = frontend::renderOffscreen(world, setup);
    const Rows red =
        rowsOf(frame.get(), [](SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; });
    const Rows blue =
        rowsOf(frame.get(), [](SDL_Color c) { return c.b > 200 && c.r < 60 && c.g < 60; });
    ASSERT_GE(blue.first, 0);
    // Outside a group the later tag hides the earlier one, wholly or in part.
    const bool apart = red.first >= 0 && (red.last < blue.first || blue.last < red.first);
    EXPECT_EQ(apart, GetParam() != 0) << "red rows " << red.first << "-" << red.last
                                      << ", blue rows " << blue.first << "-" << blue.last;
}

INSTANTIATE_TEST_SUITE_P(Groups, WorldTexts, ::testing::Values(0, 1), [](const auto& named) {
    return named.param == 0 ? std::string("none") : std::string("tags");
});

}  // namespace
}  // namespace leafroad_test
