// Setting up the world's services.
#include "app/services.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/store/data_dir.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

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

void openStore(engine::World& world, const std::filesystem::path& folder) {
    world.setStore(std::shared_ptr<engine::PreferenceStore>(
        engine::SqliteStore::open(folder / "prefs.sqlite")));
}

}  // namespace app
