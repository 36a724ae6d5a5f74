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
    std::string script;
    bool takeAds = false;
    std::string balance;  // a file of balance changes, or empty
    std::optional<SimulateOptions> simulate;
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
