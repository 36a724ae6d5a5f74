// Where the game's read-only data (the assets/ and config/ folders) is found at run time.
#pragma once

#include <filesystem>

namespace engine {

// The environment variable that names the data folder, above every other place.
inline constexpr const char* kDataRootEnv = "LEAFROAD_DATA_ROOT";

// The folder holding assets/ and config/, looked for in this order:
//   $LEAFROAD_DATA_ROOT when set;
//   ../share/leafroad beside the running executable, where an install puts it;
//   the source tree, for a program run from the build folder it was built in.
// When none holds the data, the installed place, so that errors name where it should be.
std::filesystem::path dataRoot();

// The same search with its inputs given, so that each rule can be tried on its own.
struct DataRootInputs {
    std::filesystem::path fromEnvironment;  // empty when the variable is not set
    std::filesystem::path executable;       // the running program's own file
    std::filesystem::path buildDir;         // where this program was built
    std::filesystem::path sourceDir;        // the source tree it was built from
};
std::filesystem::path findDataRoot(const DataRootInputs& in);

}  // namespace engine
