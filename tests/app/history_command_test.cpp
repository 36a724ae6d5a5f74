// The runs remembered in a data folder, from the command line: a headless run is listed by
// `leafroad history`, `--replay ID --headless` plays it again to the line the run printed (also
// when a script presses the replay's bar to X5), and a replay file written by `history --export`
// plays the same from another folder; a damaged file is refused with its name. A run the
// built-in player plays in the window (--autoplay) is remembered too.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/program_run.h"

namespace leafroad_test {
namespace {

// "level 9, 36 kills, still playing" of a summary line: what the run reached, not its clock.
std::string reached(const std::string& line) {
    const size_t end = line.find(" s of game time");
    const size_t cut = line.rfind(", ", end);
    return line.substr(0, cut);
}

// The frames a summary line says were ticked.
int framesOf(const std::string& line) {
    const size_t end = line.find(" frames at");
    if (end == std::string::npos) return -1;
    return std::stoi(line.substr(line.rfind(' ', end - 1) + 1));
}

TEST(HistoryCommand, AHeadlessRunIsListedReplayedAndExported) {
    TempDir dir;
    const std::string data = (dir / "data").string(), other = (dir / "other").string();
    const std::string env = "SDL_AUDIODRIVER=dummy";
    const ProgramRun run =
        runGame({"--headless", "--frames", "4000", "--seed", "7", "--data-dir", data}, env);
    ASSERT_EQ(run.status, 0) << run.err;

    const ProgramRun list = runGame({"history", "--data-dir", data}, env);
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_TRUE(testing::internal::RE::FullMatch(
        list.out,
        "1  [0-9-]+ [0-9:]+  difficulty 1  talent [A-Za-z-]+  level [0-9]+  [0-9]+ "
        "kills  [0-9]+ coins  0 leaves  closed mid-run  \\(best\\)\n"))
        << list.out;

    const ProgramRun again = runGame({"--replay", "1", "--headless", "--data-dir", data}, env);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(reached(again.out), reached(run.out)) << again.out << run.out;

    // One watching presses the bar's speed four times: the same run, five steps a frame.
    const std::string watching = (dir / "x5.txt").string();
    std::ofstream(watching) << "0 click Canvas/replaybar/speed\n"
                               "+0.1 click Canvas/replaybar/speed\n"
                               "+0.1 click Canvas/replaybar/speed\n"
                               "+0.1 click Canvas/replaybar/speed\n";
    const ProgramRun fast =
        runGame({"--replay", "1", "--headless", "--data-dir", data, "--script", watching}, env);
    ASSERT_EQ(fast.status, 0) << fast.err;
    EXPECT_EQ(reached(fast.out), reached(run.out)) << fast.out << run.out;
    EXPECT_LT(framesOf(fast.out) * 3, framesOf(again.out)) << fast.out << again.out;

    const std::string file = (dir / "run1.replay").string();
    const ProgramRun exported =
        runGame({"history", "--export", "1", file, "--data-dir", data}, env);
    ASSERT_EQ(exported.status, 0) << exported.err;
    const ProgramRun elsewhere =
        runGame({"--replay-file", file, "--headless", "--data-dir", other}, env);
    ASSERT_EQ(elsewhere.status, 0) << elsewhere.err;
    EXPECT_EQ(reached(elsewhere.out), reached(run.out));

    // Cut short, the file is refused with its name; nothing is played.
    const std::string text = slurp(file);
    { std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2); }
    const ProgramRun damaged = runGame({"--replay-file", file, "--headless"}, env);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find(file), std::string::npos) << damaged.err;
    EXPECT_TRUE(damaged.out.empty());

    const ProgramRun missing = runGame({"--replay", "9", "--headless", "--data-dir", data}, env);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no run 9"), std::string::npos) << missing.err;
}

TEST(HistoryCommand, TheBuiltInPlayerPlaysInTheWindowWithAutoplay) {
    TempDir dir;
    const std::string data = (dir / "data").string();
    // Closed after a while, as its window's close button closes it. The player needs about three
    // seconds of the window's real clock to take a talent and have the run kept; the rest is room
    // for a machine busy with the rest of the suite.
    runGame({"--autoplay", "--scene", "playscence", "--data-dir", data},
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", 20);
    const ProgramRun list = runGame({"history", "--data-dir", data});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_TRUE(testing::internal::RE::PartialMatch(
        list.out, "^1  .*  talent [A-Za-z]+  level [0-9]+  .*closed mid-run"))
        << "the player took a talent and played: " << list.out;
}

}  // namespace
}  // namespace leafroad_test
