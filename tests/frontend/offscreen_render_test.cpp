// The offscreen renderer: screenshots of the world and UI, and Chinese text.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/elements.h"
#include "frontend/frontend_error.h"
#include "frontend/screenshot.h"
#include "frontend/sdl_session.h"
#include "render_fixture.h"
#include "tests/engine/temp_dir.h"

namespace {

using frontend::SurfacePtr;
using leafroad_test::pixelAt;
using leafroad_test::same;

class OffscreenRender : public leafroad_test::RenderFixture {
protected:
    // Declared before the world, so it is destroyed after it; the surfaces and fonts local to a
    // test are released earlier still.
    frontend::SdlSession session{0};
    engine::World world;
};

TEST_F(OffscreenRender, ScreenshotIsACanvasSizedPngShowingTheWorld) {
    // The camera stands off the origin at the block's own x, so the block lands in the middle only
    // if the camera's position is taken into account.
    world.create("Main Camera").transform.localPosition = {1, 0, 0};
    engine::GameObject& block = world.create("block");
    block.transform.localPosition = {1, 0, 0};  // under the camera: the canvas centre
    auto& r = block.add<engine::SpriteRenderer>();
    r.sprite = "block";
    r.pixelsPerUnit = 2;  // 2 texels = 1 world unit = 96 canvas units
    leafroad_test::TempDir dir;
    frontend::writeScreenshot(world, setup, 3, dir / "shot.png");
    // The 3 passed to the screenshot call is the number of ticks the world runs before it is
    // drawn.
    EXPECT_EQ(world.time().frameCount, 3u);

    SurfacePtr png(IMG_Load((dir / "shot.png").c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    SDL_Color red{255, 0, 0, 255};
    EXPECT_TRUE(same(pixelAt(png.get(), 270, 480), red));
    // The block is 96 pixels wide about (270, 480), so its edges lie 48 away. An offset of 46 is
    // just inside and 50 just outside, which pins the size to within a few pixels.
    EXPECT_TRUE(same(pixelAt(png.get(), 270 + 46, 480 - 46), red));
    EXPECT_FALSE(same(pixelAt(png.get(), 270 + 50, 480), red));
    EXPECT_FALSE(same(pixelAt(png.get(), 5, 5), red));
}

TEST_F(OffscreenRender, ScreenshotToAFolderThatIsNotThereNamesTheFile) {
    // The folder is missing, so the failure has to surface as the front end's own error type and
    // not pass silently.
    EXPECT_THROW(frontend::writeScreenshot(world, setup, 1, "/nonexistent/dir/shot.png"),
                 frontend::FrontendError);
}

TEST_F(OffscreenRender, ChineseLabelShowsInsideItsRectangle) {
    engine::GameObject& label = world.create("lv");
    auto& rect = label.add<engine::UiRect>();
    // With anchors and pivots at zero, x and y are measured from the canvas's top left corner, so
    // the rectangle covers pixels 100 to 399 across and 100 to 179 down, the very range the loops
    // below scan.
    rect.anchorX = rect.anchorY = rect.pivotX = rect.pivotY = 0;
    rect.x = 100, rect.y = 100, rect.width = 300, rect.height = 80;
    // A solid blue panel gives the text a known background: whatever is not exactly blue inside
    // the rectangle counts as ink, blended glyph edges included.
    label.add<engine::UiImage>().color = {0, 0, 1, 1};
    auto& text = label.add<engine::UiText>();
    text.text = "第1关";
    text.size = 48;
    SurfacePtr frame = frontend::renderOffscreen(world, setup);
    SDL_Color blue{0, 0, 255, 255};
    int inked = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 100; x < 400; ++x) inked += !same(pixelAt(frame.get(), x, y), blue);
    EXPECT_GT(inked, 300);  // three glyphs' worth of white strokes
    EXPECT_TRUE(same(pixelAt(frame.get(), 102, 102), blue));  // margins stay the panel's
    EXPECT_FALSE(same(pixelAt(frame.get(), 50, 50), blue));   // nothing outside it
}

TEST_F(OffscreenRender, AnEmptyPictureSlotDrawsNothingWhereAPlainImageFills) {
    struct Case {
        bool slot;
        bool filled;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        // A new world for each case, so the picture of the case before cannot show in this frame.
        engine::World w;
        engine::GameObject& obj = w.create("picture");
        auto& rect = obj.add<engine::UiRect>();
        rect.anchorX = rect.anchorY = rect.pivotX = rect.pivotY = 0;
        rect.x = 100, rect.y = 100, rect.width = 80, rect.height = 80;
        auto& image = obj.add<engine::UiImage>();
        image.color = {0, 1, 0, 1};
        image.slot = c.slot;
        SurfacePtr frame = frontend::renderOffscreen(w, setup);
        // The point (140, 140) is the middle of the 80 by 80 rectangle that starts at 100. The
        // image names no sprite, so green there can only be its plain fill.
        EXPECT_EQ(same(pixelAt(frame.get(), 140, 140), {0, 255, 0, 255}), c.filled)
            << (c.slot ? "slot" : "plain");
    }
}

TEST_F(OffscreenRender, TextTexturesHaveSizeAndAreCachedPerText) {
    // The software renderer draws into this surface, so the surface is declared first and outlives
    // it. The text renderer comes last and goes first, while its renderer still exists.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    frontend::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    frontend::TextRenderer text(renderer.get(), setup.textFont);
    frontend::TextStyle style;
    style.pixelSize = 32;
    frontend::TextTexture t = text.get("第1关", style);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_GT(t.width, 0);
    EXPECT_GE(t.height, 30);
    // The same text and style must give back the very same texture, not an equal one made again.
    EXPECT_EQ(text.get("第1关", style).texture, t.texture);
    EXPECT_EQ(text.get("", style).texture, nullptr);
    // Still one entry after three requests: the repeat was served from the cache, and the empty
    // text, which has no texture, added nothing to it.
    EXPECT_EQ(text.cachedCount(), 1u);
}

TEST_F(OffscreenRender, FoundFontHasTheChineseGlyphs) {
    frontend::FontPtr font(TTF_OpenFontIndex(setup.textFont.c_str(), 24, 0));
    ASSERT_TRUE(font) << setup.textFont;
    // The U prefix makes each character a full 32-bit code point, which is what the glyph query
    // takes.
    for (Uint32 c : {U'第', U'关', U'金', U'币'})
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), c)) << setup.textFont << " lacks U+" << c;
}

TEST_F(OffscreenRender, GivenFontThatIsNotThereIsNamed) {
    try {
        frontend::findTextFont("/no/such/font.ttc");
        // Reached only when nothing was thrown; without it the test would pass on a font path
        // quietly accepted.
        ADD_FAILURE() << "no error";
    } catch (const frontend::FrontendError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttc"), std::string::npos);
    }
}

}  // namespace

namespace {

// The key hint is drawn along the canvas's bottom edge when the setup asks for it, and nowhere
// else; without it the frame is the same.
TEST_F(OffscreenRender, TheKeyHintShowsAlongTheBottomOnlyWhenAsked) {
    world.create("Main Camera");
    // Both frames come from the same world with no tick between them here, so the flag is the only
    // thing the test changes.
    SurfacePtr bare = frontend::renderOffscreen(world, setup);
    setup.keyHint = true;
    SurfacePtr hinted = frontend::renderOffscreen(world, setup);
    int changedBelow = 0, changedAbove = 0;
    // Every second pixel each way is compared, a quarter of the canvas, which still leaves ten
    // sampled rows in the bottom band of 20.
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 540; x += 2) {
            const bool changed = !same(pixelAt(bare.get(), x, y), pixelAt(hinted.get(), x, y));
            (y >= 940 ? changedBelow : changedAbove) += changed;
        }
    EXPECT_GT(changedBelow, 0);
    EXPECT_EQ(changedAbove, 0);
}

}  // namespace
