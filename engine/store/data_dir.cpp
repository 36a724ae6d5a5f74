// Finding and creating the user's data directory from the environment.
#include "engine/store/data_dir.h"

#include <cstdlib>
#include <system_error>

#include "engine/store/store_error.h"

namespace engine {
namespace {

// An empty variable counts as unset, as the XDG rules ask; a relative XDG_DATA_HOME is ignored
// for the same reason.
const char* envValue(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

std::filesystem::path chooseDataDir() {
    if (const char* dir = envValue("LEAFROAD_DATA_DIR")) return dir;
    if (const char* xdg = envValue("XDG_DATA_HOME");
        xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "leafroad";
    if (const char* home = envValue("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / "leafroad";
    throw StoreError("cannot find a data directory: set LEAFROAD_DATA_DIR or HOME");
}

}  // namespace

std::filesystem::path userDataDir() {
    std::filesystem::path dir = chooseDataDir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw StoreError("cannot create data directory " + dir.string() + ": " + ec.message());
    return dir;
}

}  // namespace engine
