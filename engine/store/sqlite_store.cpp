// The SQLite preference store: schema, connection settings, loading and the per-frame commit.
#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/store/store_error.h"

namespace engine {
namespace {

// The type column; the numbers are on disk, so they never change meaning.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// Floats are kept as their IEEE-754 bit pattern in an INTEGER: SQLite turns a NaN into NULL
// when it is bound as a double, and the bits bring every float back exactly.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Long enough to ride out another process briefly holding the file, short enough that a stuck
// lock shows up as an error rather than a frozen game.
constexpr int kBusyTimeoutMs = 2000;

std::optional<PrefValue> readValue(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    switch (static_cast<StoredType>(sqlite3_column_int(row, 1))) {
        case StoredType::Int: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
            return PrefValue(static_cast<int32_t>(v));
        }
        case StoredType::Float: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER || v < 0 || v > UINT32_MAX) return std::nullopt;
            return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(v)));
        }
        case StoredType::String: {
            if (storage != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return PrefValue(std::string(text, sqlite3_column_bytes(row, 2)));
        }
    }
    return std::nullopt;
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void bindValue(sqlite3_stmt* stmt, const PrefValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Int));
        sqlite3_bind_int64(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::Float));
        sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
    } else {
        sqlite3_bind_int(stmt, 2, static_cast<int>(StoredType::String));
        bindText(stmt, 3, std::get<std::string>(value));
    }
}

}  // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqliteStore::Finalize::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path));
    store->connect();
    store->loadAll();
    return store;
}

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
    if (!db_) return;
    try {
        commit();
    } catch (const StoreError& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
}

[[noreturn]] void SqliteStore::fail(const char* what) const {
    std::string reason = db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
    // The system error is only fresh when the failure came from the file system itself.
    const int code = db_ ? sqlite3_errcode(db_.get()) : SQLITE_NOMEM;
    if (code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_FULL) {
        if (const int err = sqlite3_system_errno(db_.get()); err != 0)
            reason += std::string(" (") + std::strerror(err) + ")";
    }
    throw StoreError("preference store " + path_.string() + ": " + what + ": " + reason);
}

void SqliteStore::connect() {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // SQLite hands back a handle even on failure, carrying the reason
    if (rc != SQLITE_OK) fail("cannot open");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Reading journal_mode back is the only way to learn that WAL was refused.
    Statement wal = prepare("PRAGMA journal_mode=WAL", "cannot open");
    if (sqlite3_step(wal.get()) != SQLITE_ROW) fail("cannot open");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(wal.get(), 0));
    if (!mode || std::strcmp(mode, "wal") != 0)
        throw StoreError("preference store " + path_.string() +
                         ": the file system refuses WAL mode (journal mode is " +
                         (mode ? mode : "unknown") + ")");
    wal.reset();
    // In WAL mode NORMAL still never corrupts the file; a power cut can only drop the newest
    // commits. Checkpoints are ours to schedule, away from the frame.
    exec("PRAGMA synchronous=NORMAL", "cannot set synchronous mode");
    exec("PRAGMA wal_autocheckpoint=0", "cannot turn off automatic checkpoints");
    exec(kSchema, "cannot create the prefs table");

    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    upsert_ = prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = prepare("DELETE FROM prefs");
}

void SqliteStore::loadAll() {
    Statement select = prepare("SELECT key, type, value FROM prefs");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        // A row this version cannot read stays on disk untouched and reads as absent.
        std::optional<PrefValue> value = readValue(select.get());
        if (!value) continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        load(std::string(key, sqlite3_column_bytes(select.get(), 0)), std::move(*value));
    }
    if (rc != SQLITE_DONE) fail("cannot read the stored values");
}

SqliteStore::Statement SqliteStore::prepare(const char* sql, const char* what) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK)
        fail(what);
    return Statement(stmt);
}

void SqliteStore::exec(const char* sql, const char* what) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(what);
}

void SqliteStore::run(sqlite3_stmt* stmt, const char* what) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) fail(what);
}

void SqliteStore::recordSet(const std::string& key, const PrefValue& value) {
    pending_.insert_or_assign(key, value);
}

void SqliteStore::recordDelete(const std::string& key) {
    pending_.insert_or_assign(key, std::nullopt);
}

void SqliteStore::recordDeleteAll() {
    pending_.clear();
    eraseAllPending_ = true;
}

void SqliteStore::writePending() {
    if (eraseAllPending_) run(eraseAll_.get(), "cannot delete all values");
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
        bindText(stmt, 1, key);
        if (value) bindValue(stmt, *value);
        run(stmt, value ? "cannot write a value" : "cannot delete a value");
    }
}

void SqliteStore::commit() {
    if (!dirty()) return;
    run(begin_.get(), "cannot begin a transaction");
    try {
        writePending();
        run(commit_.get(), "cannot commit");
    } catch (const StoreError&) {
        // The writes stay pending, so the next commit tries the whole frame again.
        if (!sqlite3_get_autocommit(db_.get())) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        throw;
    }
    pending_.clear();
    eraseAllPending_ = false;
    setDirty(false);
}

void SqliteStore::checkpoint() {
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy means a reader is in the way; the next scene load tries again.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) fail("cannot checkpoint");
}

}  // namespace engine
