// The balance options from a shell: a file of changes that cannot be used stops the command
// with its place named, a simulation's logs say how to replay them with it, and a comparison
// writes its report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/app/program_run.h"

namespace leafroad_test {
namespace {

// The attack of 0 lies just below the accepted range and sits in the second entry, behind an empty
// one, so the place reported has to carry the zero-based index 1.
constexpr const char* kBad = R"({"bosses": {"difficulty": [{}, {"attack": 0}]}})";
// Starts with the colon because the test appends it to the file's path and looks for both as one
// piece of text.
constexpr const char* kBadPlace = ": /bosses/difficulty/1/attack: expected a number from 1 to 1000";
constexpr const char* kGood = R"({"skills": {"priceBase": 60}})";

// The unnamed stream is destroyed at the end of its statement, so the text is flushed and the file
// closed before the path reaches a child process.
std::string written(const TempDir& dir, const char* name, const char* text) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
}

TEST(BalanceCommand, AnUnusableFileStopsTheCommandNamingItsPlace) {
    TempDir dir;
    const std::string bad = written(dir, "bad.json", kBad);
    const std::string good = written(dir, "good.json", kGood);
    const std::string out = (dir / "report").string();
    // One line for each way a changes file comes in: the game itself, a simulation, and a
    // comparison, where the good file goes first so that the refusal must come from the second.
    const std::vector<std::vector<std::string>> lines = {
        {"--balance", bad, "--headless", "--frames", "5"},
        {"simulate", "--runs", "1", "--max-level", "2", "--out", out, "--balance", bad},
        {"simulate", "--runs", "1", "--max-level", "2", "--out", out, "compare", good, bad},
    };
    for (const auto& args : lines) {
        SCOPED_TRACE(args.front());
        const ProgramRun run = runGame(args, "SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find(bad + kBadPlace), std::string::npos) << run.err;
    }
}

TEST(BalanceCommand, ASimulationAndAComparisonWriteTheirReports) {
    TempDir dir;
    const std::string good = written(dir, "good.json", kGood);
    const std::filesystem::path one = dir / "one", two = dir / "two";
    ProgramRun run = runGame({"simulate", "--runs", "1", "--max-level", "2", "--jobs", "1", "--out",
                              one.string(), "--balance", good},
                             "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen");
    // Asserted rather than expected, since the next line opens the logs folder and would throw if
    // the run had not made it.
    ASSERT_EQ(run.status, 0) << run.err;
    const auto log = std::filesystem::directory_iterator(one / "logs")->path();
    EXPECT_NE(slurp(log).find("# leafroad --seed "), std::string::npos);
    // The spaces at both ends make the option match as whole words, with the complete path and
    // something more after it on the replay line.
    EXPECT_NE(slurp(log).find(" --balance " + good + " "), std::string::npos) << slurp(log);

    // The same file stands on both sides, so this checks only that the report is written, not that
    // it finds a difference.
    run = runGame({"simulate", "compare", good, good, "--runs", "1", "--max-level", "2", "--out",
                   two.string()},
                  "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* file : {"summary.md", "compare.png", "runs-a.csv", "runs-b.csv"})
        EXPECT_TRUE(std::filesystem::exists(two / file)) << file;
    EXPECT_NE(slurp(two / "summary.md").find("| | A | B |"), std::string::npos)
        << slurp(two / "summary.md");
}

}  // namespace
}  // namespace leafroad_test
