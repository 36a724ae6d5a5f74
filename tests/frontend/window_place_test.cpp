// The window's remembered place: the file's line is read or refused with a reason, a window
// closed at one size opens at that size next time, and F11 switches the full screen on and off
// without losing the windowed size.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "engine/core/world.h"
#include "frontend/window_front_end.h"
#include "frontend/window_place.h"
#include "render_fixture.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

struct LineCase {
    const char* text;
    bool read;
    const char* problem;  // a part of the refusal, when refused
};
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class PlaceLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlaceLines, AreReadOrRefusedWithTheReason) {
    frontend::WindowPlaceRead r = frontend::parseWindowPlace(GetParam().text);
    EXPECT_EQ(r.place.has_value(), GetParam().read) << r.problem;
    if (!GetParam().read) {
        EXPECT_NE(r.problem.find(GetParam().problem), std::string::npos) << r.problem;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlaceLines,
    ::testing::Values(LineCase{"120 40 540 960 0\n", true, ""},
                      LineCase{"-1920 0 540 960 1", true, ""},
                      LineCase{"  7\t8 160 16384 0\r\n", true, ""},
                      LineCase{"", false, "x is missing"},
                      LineCase{"120 40 540", false, "height is missing"},
                      LineCase{"120 40 540 960 0 7", false, "more than five"},
                      LineCase{"120 forty 540 960 0", false, "\"forty\" is not a whole number"},
                      LineCase{"120 40 5.5 960 0", false, "width \"5.5\""},
                      LineCase{"120 40 159 960 0", false, "width 159 is outside 160 to 16384"},
                      LineCase{"120 40 540 99999 0", false, "height 99999 is outside"},
                      LineCase{"70000 40 540 960 0", false, "x 70000 is outside"},
                      LineCase{"120 40 540 960 2", false, "neither 0 nor 1"},
                      LineCase{"99999999999999999999 0 540 960 0", false, "not a whole number"}));

TEST(PlaceFile, WritesWhatItReadsAndRefusesWhatIsNotAFile) {
    TempDir dir;
    const frontend::WindowPlace p{-30, 55, 600, 900, true};
    EXPECT_EQ(frontend::writeWindowPlace(dir / "window.txt", p), "");
    frontend::WindowPlaceRead back = frontend::readWindowPlace(dir / "window.txt");
    ASSERT_TRUE(back.place) << back.problem;
    EXPECT_EQ(*back.place, p);
    EXPECT_FALSE(frontend::readWindowPlace(dir / "missing.txt").place);
    EXPECT_EQ(frontend::readWindowPlace(dir / "missing.txt").problem, "");  // a first launch
    frontend::WindowPlaceRead folder = frontend::readWindowPlace(dir.path());
    EXPECT_NE(folder.problem.find("a folder, not a file"), std::string::npos) << folder.problem;
    std::ofstream(dir / "long.txt") << std::string(300, '1');
    EXPECT_NE(frontend::readWindowPlace(dir / "long.txt").problem.find("longer than"),
              std::string::npos);
}

class WindowPlaceKept : public RenderFixture {
protected:
    static void pressF11(frontend::WindowFrontEnd& window) {
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.windowID = SDL_GetWindowID(window.window());
        f11.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&f11);
        window.pumpEvents();
    }

    TempDir dir;
    engine::World world;
};

TEST_F(WindowPlaceKept, TheNextWindowOpensAtTheSizeTheLastOneClosedAt) {
    const auto file = dir / frontend::kWindowPlaceFile;
    {
        frontend::WindowFrontEnd window(world, setup, {600, 800}, file);
        SDL_SetWindowSize(window.window(), 480, 854);
        window.pumpEvents();
    }
    frontend::WindowPlaceRead kept = frontend::readWindowPlace(file);
    ASSERT_TRUE(kept.place) << kept.problem;
    EXPECT_EQ(kept.place->width, 480);
    EXPECT_EQ(kept.place->height, 854);
    frontend::WindowFrontEnd again(world, setup, {600, 800}, file);
    int w = 0, h = 0;
    SDL_GetWindowSize(again.window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 854);
}

TEST_F(WindowPlaceKept, ADamagedFileOpensTheWindowAsOnAFirstLaunchAndSaysWhy) {
    const auto file = dir / frontend::kWindowPlaceFile;
    std::ofstream(file) << "wide and tall\n";
    world.log().setCapture(true);
    frontend::WindowFrontEnd window(world, setup, {600, 800}, file);
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 800);
    bool said = false;
    for (const std::string& line : world.log().captured())
        said = said || line.find("\"wide\" is not a whole number") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(WindowPlaceKept, F11SwitchesTheFullScreenAndBackToTheWindowedSize) {
    const auto file = dir / frontend::kWindowPlaceFile;
    {
        frontend::WindowFrontEnd window(world, setup, {600, 800}, file);
        pressF11(window);
        EXPECT_TRUE(window.fullscreen());
        EXPECT_EQ(window.place().width, 600);
        EXPECT_TRUE(window.place().fullscreen);
    }
    frontend::WindowPlaceRead kept = frontend::readWindowPlace(file);
    ASSERT_TRUE(kept.place) << kept.problem;
    EXPECT_TRUE(kept.place->fullscreen);
    EXPECT_EQ(kept.place->width, 600);
    frontend::WindowFrontEnd again(world, setup, {}, file);
    EXPECT_TRUE(again.fullscreen());
    pressF11(again);
    EXPECT_FALSE(again.fullscreen());
}

}  // namespace
}  // namespace leafroad_test
