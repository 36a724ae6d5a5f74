// The window's remembered place: the file's line is read or refused with a reason, a window
// closed at one place and size opens there next time, one kept off every screen is moved back
// on, and F11 switches the full screen on and off
// without losing the windowed size.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "frontend/window_front_end.h"
#include "frontend/window_place.h"
#include "render_fixture.h"
#include "tests/engine/temp_dir.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

// Checks the remembered window place from its text form up to live windows. The first tests call
// the parser, the file functions and the screen fitting on plain values, without a window. The
// later ones share a temporary file: one WindowFrontEnd is closed by the end of its scope, and the
// next, given the same path, must open from what was left there. The order matters, since the file
// is only read back once the earlier window is gone.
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
    // The reason is matched by a fragment, so the rest of the wording may change. Lines that are
    // read have no reason to compare.
    if (!GetParam().read) {
        EXPECT_NE(r.problem.find(GetParam().problem), std::string::npos) << r.problem;
    }
}

// The limits are tried from both sides: width 160 and height 16384 are read, while 159 and 99999
// are refused. A negative x is fine, since a screen may lie left of the main one. The twenty-digit
// number is too big for a 64-bit integer and must be refused, not wrapped round.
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
    // An empty string means the write succeeded; otherwise the text says what went wrong.
    EXPECT_EQ(frontend::writeWindowPlace(dir / "window.txt", p), "");
    frontend::WindowPlaceRead back = frontend::readWindowPlace(dir / "window.txt");
    ASSERT_TRUE(back.place) << back.problem;
    EXPECT_EQ(*back.place, p);
    // A missing file gives neither a place nor a problem, so a caller must not take an absent
    // place for an error.
    EXPECT_FALSE(frontend::readWindowPlace(dir / "missing.txt").place);
    EXPECT_EQ(frontend::readWindowPlace(dir / "missing.txt").problem, "");  // a first launch
    frontend::WindowPlaceRead folder = frontend::readWindowPlace(dir.path());
    EXPECT_NE(folder.problem.find("a folder, not a file"), std::string::npos) << folder.problem;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line reads it.
    std::ofstream(dir / "long.txt") << std::string(300, '1');
    EXPECT_NE(frontend::readWindowPlace(dir / "long.txt").problem.find("longer than"),
              std::string::npos);
}

struct ScreenCase {
    const char* name;
    frontend::WindowPlace kept;
    std::vector<frontend::ScreenArea> screens;
    frontend::WindowPlace opens;
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceOnScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PlaceOnScreens, KeepsAVisiblePlaceAndMovesALostOneOntoTheNearestScreen) {
    EXPECT_EQ(frontend::placeOnScreens(GetParam().kept, GetParam().screens), GetParam().opens);
}

// The second screen stands right of the first, covering x from 1920 to 3200, and is shorter, so a
// place moved onto it meets a different lower limit.
const std::vector<frontend::ScreenArea> kTwoScreens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

// A place that still shows enough is left alone: at y 1000 of 1080, 80 rows remain and it stays,
// but at 1050 only 30 remain and it moves up to 1080 - 960 = 120. From x 3400 it goes to 3200 -
// 540 = 2660, and y 100 becomes 1024 - 960 = 64. A window taller than its screen starts at the
// top, and with no screens nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceOnScreens,
    ::testing::Values(
        ScreenCase{"inside", {120, 40, 540, 960}, kTwoScreens, {120, 40, 540, 960}},
        ScreenCase{
            "mostly below the bottom", {120, 1000, 540, 960}, kTwoScreens, {120, 1000, 540, 960}},
        ScreenCase{"across two screens", {1700, 40, 540, 960}, kTwoScreens, {1700, 40, 540, 960}},
        ScreenCase{"below the bottom", {120, 1050, 540, 960}, kTwoScreens, {120, 120, 540, 960}},
        ScreenCase{"right of an unplugged screen",
                   {3400, 100, 540, 960},
                   kTwoScreens,
                   {2660, 64, 540, 960}},
        ScreenCase{"above and left", {-2000, -3000, 540, 960}, kTwoScreens, {0, 0, 540, 960}},
        ScreenCase{
            "taller than the screen", {100, 2000, 540, 1400}, kTwoScreens, {100, 0, 540, 1400}},
        ScreenCase{"full screen flag kept",
                   {5000, 5000, 540, 960, true},
                   kTwoScreens,
                   {2660, 64, 540, 960, true}},
        ScreenCase{"no screen known", {5000, 5000, 540, 960}, {}, {5000, 5000, 540, 960}}),
    leafroad_test::CaseName());

class WindowPlaceKept : public RenderFixture {
protected:
    // Pumps before it returns, so the caller can check fullscreen() straight away.
    static void pressF11(frontend::WindowFrontEnd& window) {
        SDL_Event f11{};
        f11.type = SDL_KEYDOWN;
        f11.key.windowID = SDL_GetWindowID(window.window());
        f11.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&f11);
        window.pumpEvents();
    }

    // Belongs to the fixture, so the folder outlasts the windows, which are locals of each test
    // and may write into it as they close.
    TempDir dir;
    engine::World world;
};

TEST_F(WindowPlaceKept, TheNextWindowOpensAtTheSizeTheLastOneClosedAt) {
    const auto file = dir / frontend::kWindowPlaceFile;
    {
        frontend::WindowFrontEnd window(world, setup, {600, 800}, file);
        // The new size differs from the 600x800 asked for, both here and when the window is opened
        // again, so finding 480x854 later proves that the file wins over the request.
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

TEST_F(WindowPlaceKept, TheNextWindowOpensWhereTheLastOneClosed) {
    const auto file = dir / frontend::kWindowPlaceFile;
    frontend::WindowPlace closed;
    {
        frontend::WindowFrontEnd window(world, setup, {600, 800}, file);
        SDL_SetWindowPosition(window.window(), 37, 45);
        window.pumpEvents();
        // Taken while the window still exists; the end of the block destroys it.
        closed = window.place();
    }
    EXPECT_EQ(closed.x, 37);
    EXPECT_EQ(closed.y, 45);
    // Opened and closed again and again, it stays where it was.
    for (int start = 0; start < 3; ++start) {
        // Each pass closes its window at the end of the loop body, and the next opens from what
        // that one left. A shift of a few pixels per start, as from counting the frame once too
        // often, would show up here.
        frontend::WindowFrontEnd again(world, setup, {600, 800}, file);
        again.pumpEvents();
        EXPECT_EQ(again.place(), closed) << "start " << start;
        int x = 0, y = 0;
        SDL_GetWindowPosition(again.window(), &x, &y);
        EXPECT_EQ(x, closed.x);
        EXPECT_EQ(y, closed.y);
    }
}

TEST_F(WindowPlaceKept, AWindowKeptOffEveryScreenOpensOnOne) {
    const auto file = dir / frontend::kWindowPlaceFile;
    // 60000 is far from any screen yet still within what the parser accepts, unlike the 70000
    // refused above. The kept size of 400x600 must survive, which shows that the place was moved
    // and not thrown away.
    ASSERT_EQ(frontend::writeWindowPlace(file, {60000, 60000, 400, 600, false}), "");
    frontend::WindowFrontEnd window(world, setup, {600, 800}, file);
    window.pumpEvents();
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window.window(), &x, &y);
    SDL_GetWindowSize(window.window(), &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 600);
    EXPECT_GE(x, screen.x);
    EXPECT_GE(y, screen.y);
    // The far edges are checked too, so the window must lie wholly on the first screen, not merely
    // touch it.
    EXPECT_LE(x + w, screen.x + screen.w);
    EXPECT_LE(y + h, screen.y + screen.h);
}

TEST_F(WindowPlaceKept, ADamagedFileOpensTheWindowAsOnAFirstLaunchAndSaysWhy) {
    const auto file = dir / frontend::kWindowPlaceFile;
    std::ofstream(file) << "wide and tall\n";
    // Capture has to be on before the window is made, because the complaint about the file is
    // logged while it is being constructed.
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
        // While the screen is full, place() still reports the windowed width and not the screen's,
        // so that is what gets kept for the next start.
        EXPECT_EQ(window.place().width, 600);
        EXPECT_TRUE(window.place().fullscreen);
    }
    frontend::WindowPlaceRead kept = frontend::readWindowPlace(file);
    ASSERT_TRUE(kept.place) << kept.problem;
    EXPECT_TRUE(kept.place->fullscreen);
    EXPECT_EQ(kept.place->width, 600);
    // No size is asked for here, and the full screen comes from the file alone. One F11 must then
    // be enough to leave it.
    frontend::WindowFrontEnd again(world, setup, {}, file);
    EXPECT_TRUE(again.fullscreen());
    pressF11(again);
    EXPECT_FALSE(again.fullscreen());
}

}  // namespace
}  // namespace leafroad_test
