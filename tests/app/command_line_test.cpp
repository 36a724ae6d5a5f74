// The game started from a shell: a bad value on the command line gets one line that says what is
// accepted, a window with no display fails at once, and runs without a player leave the player's
// data folder alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

// `message` is the whole expected line for some cases and only the quoted bad value for the
// --frames and --seed ones, which the loop completes with the shared opening.
struct BadValue {
    std::vector<std::string> args;
    const char* message;
};

TEST(CommandLine, EachBadValueGetsOneLineSayingWhatIsAccepted) {
    const std::string frames = "--frames takes a whole number of ticks from 1 to 2147483647, not ";
    // The upper limit is the largest unsigned 64-bit number; the case ending in 616 below is
    // exactly one past it, so a parser that wrapped would read it as 0.
    const std::string seed = "--seed takes a whole number from 0 to 18446744073709551615, not ";
    const std::vector<BadValue> cases = {
        {{"--headless", "--frames", "0"}, "\"0\""},
        {{"--headless", "--frames", "-1"}, "\"-1\""},
        {{"--headless", "--frames", "abc"}, "\"abc\""},
        {{"--headless", "--frames", "99999999999"}, "\"99999999999\""},
        {{"--headless", "--frames", "5", "--seed", "-5"}, "\"-5\""},
        {{"--headless", "--frames", "5", "--seed", "18446744073709551616"},
         "\"18446744073709551616\""},
        {{"--headless", "--frames", "5", "--seed", "0x10"}, "\"0x10\""},
        {{"--headless", "--frames", "5", "--scene", ""},
         "--scene takes the name of a scene: homepage, Firstpage, playscence"},
        {{"--screenshot", "", "--frames", "5"},
         "--screenshot takes the name of the PNG file to write, e.g. --screenshot run.png"},
        {{"--contact-sheet", ""},
         "--contact-sheet takes the name of the PNG file to write, e.g. --contact-sheet "
         "sprites.png"},
    };
    for (const BadValue& c : cases) {
        std::string shown;
        // Brackets around each word keep an empty argument visible in the trace.
        for (const std::string& a : c.args) shown += " [" + a + "]";
        SCOPED_TRACE(shown);
        const ProgramRun run = runGame(c.args);
        EXPECT_EQ(run.status, 2);
        const std::vector<std::string> lines = run.gameLines();
        // gameLines() has already dropped the known ALSA and XDG_RUNTIME_DIR noise, so the count
        // covers the rest of stderr. It is asserted because lines[0] is read below.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        std::string expected = c.message;
        // The shape of the command picks the opening: three words with --frames second, or five
        // words with --seed fourth. The five-word --scene case matches neither and keeps its full
        // message. A new --frames or --seed case has to keep these shapes, or its expected line
        // lacks the opening.
        if (c.args[1] == "--frames" && c.args.size() == 3) expected = frames + expected;
        // The size is tested first because shorter cases have no fourth word to look at.
        if (c.args.size() == 5 && c.args[3] == "--seed") expected = seed + expected;
        EXPECT_EQ(lines[0], expected);
    }
}

// A missing display and one that cannot be reached alike.
TEST(CommandLine, WithoutADisplayTheWindowFailsAtOnceNamingTheOtherWays) {
    // SDL_VIDEODRIVER is removed as well, since a driver inherited from the surrounding
    // environment, such as offscreen, would open a window without any display.
    for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                            "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:97"}) {
        SCOPED_TRACE(env);
        TempDir data;
        const ProgramRun run = runGame({"--data-dir", data.path().string()},
                                       std::string(env) + " SDL_AUDIODRIVER=dummy");
        // A run that `timeout` had to stop leaves the status at -1, so a 1 also shows that the
        // program ended without being stopped.
        EXPECT_EQ(run.status, 1) << "it must end by itself: " << run.err;
        EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
    }
}

TEST(CommandLine, AHeadlessRunEndsWithOneSummaryLine) {
    const ProgramRun run =
        runGame({"--headless", "--scene", "playscence", "--frames", "600", "--seed", "1"},
                "SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output has to match, so a second line would fail. The 600 ticks must come to 10.0
    // s, 60 to a second of game time, while the level, kills, outcome and frame rate may vary.
    EXPECT_TRUE(testing::internal::RE::FullMatch(
        run.out,
        "level [0-9]+, [0-9]+ kills?, [a-z ,]+, 10\\.0 s of game time, 600 frames at [0-9]+ "
        "frames/s\n"))
        << run.out;
}

// The player's folder is made unmakeable (below a plain file), so a run that reached for it
// would fail or leave it behind.
TEST(CommandLine, RunsWithoutAPlayerLeaveThePlayersDataFolderAlone) {
    TempDir scratch;
    const std::filesystem::path blocker = scratch / "file";
    { std::ofstream(blocker) << "not a folder"; }
    // Each place the folder could come from is covered: XDG_DATA_HOME is unset, LEAFROAD_DATA_DIR
    // points below the plain file, and HOME names a folder that does not exist yet. The -u comes
    // first because env(1) takes its options before the assignments.
    const std::string env =
        "-u XDG_DATA_HOME LEAFROAD_DATA_DIR=" + quoted((blocker / "player").string()) +
        " HOME=" + quoted((scratch / "home").string()) +
        " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
    const std::string shot = (scratch / "shot.png").string();
    const std::string sheet = (scratch / "sheet.png").string();
    struct Case {
        std::vector<std::string> args;
        bool logOnStderr;
    };
    const Case cases[] = {
        {{"--headless", "--scene", "playscence", "--frames", "300"}, false},
        {{"--headless", "--scene", "playscence", "--frames", "300", "--log-stderr"}, true},
        {{"--screenshot", shot, "--frames", "3"}, false},
        {{"--contact-sheet", sheet}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.logOnStderr ? " --log-stderr" : ""));
        const ProgramRun run = runGame(c.args, env);
        EXPECT_EQ(run.status, 0) << run.err;
        // The test never creates this folder itself, so finding it means that a run did.
        EXPECT_FALSE(std::filesystem::exists(scratch / "home")) << "nothing made in HOME";
        EXPECT_EQ(run.err.find("cannot"), std::string::npos) << run.err;
        // The level loop logs the size of the first wave.
        EXPECT_EQ(run.err.find("EmptyNum") != std::string::npos, c.logOnStderr)
            << "the log shows on stderr only when asked: " << run.err;
    }
    // Checked once after the loop, as only the last two cases write pictures; it shows that those
    // runs did their work besides leaving the folder alone.
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::exists(sheet));
}

}  // namespace
}  // namespace leafroad_test
