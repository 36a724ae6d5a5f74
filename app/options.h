// The command line: what the player or a test asked for, and the help text that says it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// `leafroad simulate`: many seeded runs played by the built-in player, and a report on them.
struct SimulateOptions {
    int runs = 100;
    int jobs = 0;  // 0: one a core
    std::vector<int> difficulties{1};
    uint64_t seed = 1;
    int campaign = 0;
    std::string out = "simulation";
    int maxLevel = 100;
    bool takeAds = false;
    std::string balance;               // a file of balance changes, or empty
    std::vector<std::string> compare;  // `simulate compare A B`: the two balance files
    std::string command;               // the command line, for the report
};

// `leafroad history`: the runs of the data folder, or one written out as a replay file.
struct HistoryCommand {
    std::optional<int64_t> exportId;
    std::string exportFile;
};

struct Options {
    std::string scene;
    std::optional<uint64_t> seed;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
    std::string contactSheet;
    bool checkData = false;
    bool stats = false;
    std::string font;
    std::string dataDir;
    bool logStderr = false;
    bool noAutoplay = false;
    bool autoplay = false;  // the built-in player plays in the window too
    std::string script;
    bool takeAds = false;
    std::string balance;  // a file of balance changes, or empty
    std::optional<SimulateOptions> simulate;
    std::optional<HistoryCommand> history;
    std::optional<int64_t> replay;  // a run of the data folder's history to play again
    std::string replayFile;         // a replay file to play
};

// The scenes content has built so far, and the one a start without --scene opens.
struct SceneList {
    std::vector<std::string> names;
    std::string defaultScene;  // empty when there is none
    std::string note;          // why the default is what it is, for --help
};

// Parses the command line. --help, and a usage error with its message, are printed here and
// come back as the exit code.
std::variant<Options, int> parseOptions(int argc, char** argv, const SceneList& scenes);

}  // namespace app
