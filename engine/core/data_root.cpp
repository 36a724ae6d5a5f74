// Finding the data folder: the environment, the install beside the program, the source tree.
#include "engine/core/data_root.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#ifndef LEAFROAD_SOURCE_DIR
#define LEAFROAD_SOURCE_DIR ""
#endif
#ifndef LEAFROAD_BUILD_DIR
#define LEAFROAD_BUILD_DIR ""
#endif

namespace engine {

namespace {

namespace fs = std::filesystem;

// The error_code overload makes a folder that is missing or cannot be examined count as "no data"
// instead of throwing, so the search can go on to the next place.
bool holdsData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "assets", ec);
}

// True when `file` lies inside `dir`; both are made absolute and normal first.
bool inside(const fs::path& file, const fs::path& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    fs::path d = fs::weakly_canonical(dir, ec);
    if (ec) return false;
    // Compares whole path elements, not characters: /src/build2/game is not inside /src/build,
    // though the text starts the same. Running out of elements of d means that every one of them
    // matched.
    auto [end, _] = std::mismatch(d.begin(), d.end(), f.begin(), f.end());
    return end == d.end();
}

// The link exists on Linux; where it cannot be read the result is an empty path, and findDataRoot
// then has no installed place to try.
fs::path runningExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

}  // namespace

fs::path findDataRoot(const DataRootInputs& in) {
    // Taken as given, without asking holdsData, so a set variable is never silently replaced by
    // another folder.
    if (!in.fromEnvironment.empty()) return in.fromEnvironment;
    // Two steps up leave the program's own folder: /usr/bin/game leads to /usr/share/leafroad.
    fs::path installed = in.executable.empty()
                             ? fs::path()
                             : in.executable.parent_path().parent_path() / "share" / "leafroad";
    if (!installed.empty() && holdsData(installed)) return installed;
    if (inside(in.executable, in.buildDir) && holdsData(in.sourceDir)) return in.sourceDir;
    return installed.empty() ? in.sourceDir : installed;
}

fs::path dataRoot() {
    DataRootInputs in;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(kDataRootEnv); env && *env) in.fromEnvironment = env;
    in.executable = runningExecutable();
    in.buildDir = LEAFROAD_BUILD_DIR;
    in.sourceDir = LEAFROAD_SOURCE_DIR;
    return findDataRoot(in);
}

}  // namespace engine
