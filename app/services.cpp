// Setting up the world's services.
#include "app/services.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/store/data_dir.h"
#include "engine/store/fault_vfs.h"
#include "engine/store/reopening_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "game/data/away_merge.h"
#include "game/run/run_recorder.h"

namespace app {

std::filesystem::path dataFolder(const std::string& given) {
    if (given.empty()) return engine::userDataDir();
    std::error_code ec;
    std::filesystem::create_directories(given, ec);
    if (ec) throw engine::StoreError("cannot make the data folder " + given + ": " + ec.message());
    return given;
}

bool openLog(engine::World& world, const std::filesystem::path& folder, bool echo) {
    auto log = std::make_shared<engine::Log>();
    bool opened = log->openFile(folder / "leafroad.log");
    log->setEcho(echo);
    world.setLog(log);
    return opened;
}

void keepLogInMemory(engine::World& world, bool echo) {
    // Enough to look back over the last minutes of a run, and bounded however long it runs.
    constexpr size_t kKeptLines = 10000;
    auto log = std::make_shared<engine::Log>();
    log->setCapture(true, kKeptLines);
    log->setEcho(echo);
    world.setLog(log);
}

void seedRandom(engine::World& world, std::optional<uint64_t> seed) {
    world.setRandom(std::make_unique<engine::Random>(seed ? *seed : engine::Random::clockSeed()));
}

std::optional<std::string> folderRefusesWrites(const std::filesystem::path& folder) {
    if (access(folder.c_str(), W_OK) == 0) return std::nullopt;
    const int err = errno;
    if (err != EROFS && err != EACCES && err != EPERM) return std::nullopt;
    return "the data folder " + folder.string() + " is read-only (" + std::strerror(err) + ")";
}

void openStore(engine::World& world, const std::filesystem::path& folder,
               const engine::StoreFileSystem& fileSystem) {
    engine::faultvfs::installFromEnvironment();
    const std::filesystem::path path = folder / "prefs.sqlite";
    // A store that exists opens even read-only; one that does not exist yet cannot be made in
    // a read-only folder, where SQLite then blames the missing file, so the folder's own reason
    // is the one reported.
    auto open = [path, folder, fileSystem]() -> std::unique_ptr<engine::CachedStore> {
        try {
            return engine::SqliteStore::open(path, fileSystem);
        } catch (const engine::StoreError&) {
            std::optional<std::string> readOnly = folderRefusesWrites(folder);
            if (!readOnly) throw;
            throw engine::StoreError("preference store " + path.string() + ": " + *readOnly,
                                     engine::StoreFault::ReadOnly);
        }
    };
    try {
        world.setStore(std::shared_ptr<engine::PreferenceStore>(open()));
    } catch (const engine::StoreError& e) {
        // The game plays from memory and tries the file again on later frames.
        if (e.fault() == engine::StoreFault::Other) throw;
        world.setStore(std::make_shared<engine::ReopeningStore>(open, e, leaf::awayMergeOf));
    }
    // A run the last game was killed in is in the history from the first page on.
    leaf::recordLeftOpenRun(world.store());
}

}  // namespace app
