// The contact sheet: where its cells and pictures go, that each sprite is drawn in its own cell
// in name order at a whole scale and as the catalogue turns it, with its name beneath, and that
// the real catalogue's sheet holds every sprite.
#include <SDL2/SDL_image.h>

#include <map>
#include <string>

#include "frontend/contact_sheet.h"
#include "frontend/frontend_error.h"
#include "frontend/sdl_session.h"
#include "render_fixture.h"
#include "tests/engine/temp_dir.h"

namespace {

using frontend::ContactSheetLayout;
using L = ContactSheetLayout;

using leafroad_test::pixelAt;

bool is(SDL_Color c, Uint8 r, Uint8 g, Uint8 b) {
    return leafroad_test::same(c, {r, g, b, 255});
}

TEST(ContactSheetLayout, RowsGrowWithTheSpritesAndPicturesKeepWholeScales) {
    const SDL_Point one = L::size(1), eight = L::size(8), nine = L::size(9);
    EXPECT_EQ(one.y, eight.y);  // eight to a row
    EXPECT_EQ(nine.y - eight.y, L::kCellHeight);
    EXPECT_EQ(one.x, nine.x);
    const SDL_Rect first = L::cell(0), ninth = L::cell(8);
    EXPECT_EQ(ninth.x, first.x);
    EXPECT_EQ(ninth.y, first.y + L::kCellHeight);
    struct Case {
        int w, h;
        float pw, ph;
    };
    const Case cases[] = {
        {16, 16, 96, 96},   // six times
        {24, 24, 96, 96},   // four times
        {48, 48, 96, 96},   // twice
        {20, 22, 80, 88},   // four times: the larger side decides, and the scale stays whole
        {7, 3, 91, 39},     // thirteen times
        {192, 24, 96, 12},  // larger than the square: shrunk to fit it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const SDL_FRect at = L::picture(first, c.w, c.h);
        EXPECT_FLOAT_EQ(at.w, c.pw);
        EXPECT_FLOAT_EQ(at.h, c.ph);
        // Centred across the cell, inside it.
        EXPECT_FLOAT_EQ(at.x + at.w / 2, first.x + first.w / 2.0f);
        EXPECT_GE(at.y, first.y);
        EXPECT_LE(at.y + at.h, first.y + first.h);
    }
}

class ContactSheet : public leafroad_test::RenderFixture {
protected:
    frontend::SdlSession session{0};
};

TEST_F(ContactSheet, EachSpriteIsDrawnInItsCellInNameOrderWithItsLabel) {
    engine::SpriteCatalogue three;
    const std::map<std::string, std::string> files{
        {"red.txt", "palette\nr ff0000\npixels\nrr\nrr\n"},
        {"blue.txt", "palette\nb 0000ff\npixels\nbbbb\nbbbb\n"},
        {"half.txt", "palette\ng 00ff00\npixels\ng.\n"}};
    auto errors =
        three.parse(R"({"c_turned": {"pixels": "half.txt", "flipX": true},
                                  "a_red": {"pixels": "red.txt"},
                                  "b_blue": {"pixels": "blue.txt"}})",
                    "sprites.json", [&](std::string_view f) { return files.at(std::string(f)); });
    ASSERT_TRUE(errors.empty());
    frontend::SurfacePtr sheet = frontend::renderContactSheet(three, setup.textFont);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->w, L::size(3).x);
    EXPECT_EQ(sheet->h, L::size(3).y);

    auto centre = [](const SDL_FRect& r, float fx) {
        return SDL_Point{static_cast<int>(r.x + r.w * fx), static_cast<int>(r.y + r.h / 2)};
    };
    const SDL_FRect red = L::picture(L::cell(0), 2, 2), blue = L::picture(L::cell(1), 4, 2),
                    turned = L::picture(L::cell(2), 2, 1);
    SDL_Point p = centre(red, 0.5f);
    EXPECT_TRUE(is(pixelAt(sheet.get(), p.x, p.y), 255, 0, 0));
    p = centre(blue, 0.5f);
    EXPECT_TRUE(is(pixelAt(sheet.get(), p.x, p.y), 0, 0, 255));
    // Mirrored as the catalogue says: the left texel shows on the right.
    p = centre(turned, 0.75f);
    EXPECT_TRUE(is(pixelAt(sheet.get(), p.x, p.y), 0, 255, 0));
    p = centre(turned, 0.25f);
    EXPECT_FALSE(is(pixelAt(sheet.get(), p.x, p.y), 0, 255, 0));

    // Under each picture its name is written: the label band holds near-white text.
    for (size_t i = 0; i < 3; ++i) {
        const SDL_Rect c = L::cell(i);
        int inked = 0;
        for (int y = c.y + L::kPicture + 2 * L::kMargin; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) {
                SDL_Color px = pixelAt(sheet.get(), x, y);
                inked += px.r > 200 && px.g > 200 && px.b > 200;
            }
        EXPECT_GT(inked, 20) << "cell " << i;
    }
}

TEST_F(ContactSheet, TheRealCatalogueFitsEverySpriteOnOneSheet) {
    engine::SpriteCatalogue real;
    auto errors = real.load(LEAFROAD_SOURCE_ASSETS);
    ASSERT_TRUE(errors.empty()) << errors.front();
    leafroad_test::TempDir dir;
    frontend::writeContactSheet(real, setup.textFont, dir / "sheet.png");
    frontend::SurfacePtr png(IMG_Load((dir / "sheet.png").c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, L::size(real.size()).x);
    EXPECT_EQ(png->h, L::size(real.size()).y);
    // No cell shows the magenta frame of a sprite that could not be drawn.
    size_t index = 0;
    for (const auto& [name, def] : real.all()) {
        const SDL_FRect at = L::picture(L::cell(index++), def.width, def.height);
        const SDL_Color corner = pixelAt(png.get(), static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_FALSE(is(corner, 255, 0, 255)) << name;
    }
}

TEST_F(ContactSheet, AFileThatCannotBeWrittenIsNamed) {
    try {
        frontend::writeContactSheet(sprites, setup.textFont, "/nonexistent/folder/sheet.png");
        ADD_FAILURE() << "no error";
    } catch (const frontend::FrontendError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/folder/sheet.png"), std::string::npos)
            << e.what();
    }
}

}  // namespace
