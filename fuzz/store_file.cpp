// prefs.sqlite as another program may have left it: the input is SQL run on a fresh file (any
// tables, views, indexes, triggers, rows and layout version), which the store then opens, brings
// up to date, reads, and commits a write and a value kept aside to.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "engine/store/store_layout.h"
#include "fuzz/fuzz_target.h"

namespace {

// The SQL may make what it likes inside its own file, and nothing outside it.
int authorize(void*, int action, const char* name, const char*, const char*, const char*) {
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH) return SQLITE_DENY;
    if (action == SQLITE_PRAGMA) {
        const std::string pragma = name ? name : "";
        return pragma == "user_version" || pragma == "journal_mode" ? SQLITE_OK : SQLITE_DENY;
    }
    return SQLITE_OK;
}

// Endless recursive queries stop after this many steps.
int stopLongQueries(void* steps) {
    return ++*static_cast<int*>(steps) > 2000;
}

void removeFiles(const std::filesystem::path& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix, ec);
}

void plant(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_set_authorizer(db, authorize, nullptr);
        int steps = 0;
        sqlite3_progress_handler(db, 100, stopLongQueries, &steps);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

int layoutVersion(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    int version = -1;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return version;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("leafroad-fuzz-store-" + std::to_string(getpid()) + ".sqlite");
    removeFiles(path);
    plant(path, std::string(leafroad_fuzz::textOf(data, size)));
    try {
        auto store = engine::SqliteStore::open(path);
        // A file the store opened and can write is at the current layout, whatever it was.
        const int version = layoutVersion(path);
        try {
            store->probeWrite();
            if (version != engine::kLayoutVersion) std::abort();
        } catch (const engine::StoreError&) {
        }
        std::string keys;
        store->forEachValue([&](const std::string& key, const engine::PrefValue&) { keys += key; });
        store->setInt("gold_leaf", store->getInt("gold_leaf") + 1);
        store->setString("PlayData", keys.substr(0, 64));
        store->keepAside("PlayData", "kept aside by the fuzz target");
        store->flush();
    } catch (const engine::StoreError&) {
    }
    removeFiles(path);
    return 0;
}
