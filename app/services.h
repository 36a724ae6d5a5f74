// The world's services for a real start: the data folder, the log file, the random generator and
// the SQLite preference store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/sqlite_store.h"

namespace engine {
class World;
}

namespace app {

// --data-dir when given (created if missing), else the user's data folder. Throws StoreError.
std::filesystem::path dataFolder(const std::string& given);

// Appends the log to <folder>/leafroad.log, and to stderr when asked. Returns false when the file
// cannot be opened (the game still runs, logging to stderr only if asked).
bool openLog(engine::World& world, const std::filesystem::path& folder, bool echo);

// Keeps the latest log lines in memory only, and echoes them to stderr when asked.
void keepLogInMemory(engine::World& world, bool echo);

void seedRandom(engine::World& world, std::optional<uint64_t> seed);

// Why nothing can be written in `folder`, when that is so.
std::optional<std::string> folderRefusesWrites(const std::filesystem::path& folder);

// Opens <folder>/prefs.sqlite as the world's store. A store that opens but takes no writes, or
// a read-only folder without one, still makes a store: the game plays from memory and the
// store keeper shows the notice. A run the last game left open is recorded as closed. Throws
// StoreError for anything else.
void openStore(engine::World& world, const std::filesystem::path& folder,
               const engine::StoreFileSystem& fileSystem = {});

}  // namespace app
