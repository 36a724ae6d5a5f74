// The SQLite preference store: schema, connection settings, loading and the per-frame commit.
#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <variant>

#include "engine/store/store_error.h"
#include "engine/store/store_layout.h"
#include "engine/store/wal_checkpointer.h"
#include "engine/util/bit_cast.h"

namespace engine {
namespace {

// The type column; the numbers are on disk, so they never change meaning.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// Opening reads and may wait out a lock briefly; a commit waits only a few milliseconds, since
// a commit that cannot land is retried on a later frame rather than freezing this one.
constexpr int kOpenBusyTimeoutMs = 500;
constexpr int kCommitBusyTimeoutMs = 2;

// A checkpoint is asked for once the log holds this many pages (4 KiB each), and the log file
// is cut back to kLogSizeLimit whenever it starts over, so it stays within a few saves.
constexpr int kCheckpointPages = 256;
constexpr sqlite3_int64 kLogSizeLimit = 4 << 20;
constexpr sqlite3_int64 kPageBytes = 4096;

const char* storageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "null";
    }
}

// The value of a row, or why it cannot be read.
std::variant<PrefValue, std::string> readValue(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    const int type = sqlite3_column_int(row, 1);
    switch (static_cast<StoredType>(type)) {
        case StoredType::Int: {
            if (storage != SQLITE_INTEGER)
                return std::string(storageName(storage)) + " where an integer belongs";
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < INT32_MIN || v > INT32_MAX)
                return "the integer " + std::to_string(v) + " does not fit in 32 bits";
            return PrefValue(static_cast<int32_t>(v));
        }
        case StoredType::Float: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (storage != SQLITE_INTEGER || v < 0 || v > UINT32_MAX)
                return std::string(storageName(storage)) + " where the bits of a float belong";
            return PrefValue(bit_cast<float>(static_cast<uint32_t>(v)));
        }
        case StoredType::String: {
            if (storage != SQLITE_TEXT)
                return std::string(storageName(storage)) + " where text belongs";
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return PrefValue(std::string(text, sqlite3_column_bytes(row, 2)));
        }
    }
    return "a type (" + std::to_string(type) + ") this version does not know";
}

StoreFault faultOf(int code, int systemErrno) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
            return StoreFault::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Busy;
        case SQLITE_FULL:
            return StoreFault::Full;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            if (systemErrno == ENOSPC || systemErrno == EDQUOT) return StoreFault::Full;
            if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM)
                return StoreFault::ReadOnly;
            return StoreFault::Other;
        default:
            return StoreFault::Other;
    }
}

bool inHistory(std::string_view key) {
    return key.substr(0, kHistoryPrefix.size()) == kHistoryPrefix;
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
        sqlite3_bind_int64(stmt, 3, bit_cast<uint32_t>(*f));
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

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path,
                                               StoreFileSystem fileSystem) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(fileSystem)));
    store->connect();
    store->loadAll();
    sqlite3_busy_timeout(store->db_.get(), kCommitBusyTimeoutMs);
    if (store->fileSystem_.writeAheadLog) {
        store->checkpointer_ = std::make_unique<WalCheckpointer>(path);
        sqlite3_wal_hook(store->db_.get(), &SqliteStore::afterCommit, store.get());
    }
    return store;
}

SqliteStore::SqliteStore(std::filesystem::path path, StoreFileSystem fileSystem)
    : path_(std::move(path)), fileSystem_(std::move(fileSystem)) {}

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
    const int code = db_ ? sqlite3_extended_errcode(db_.get()) : SQLITE_NOMEM;
    int err = 0;
    const int primary = code & 0xff;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL ||
        primary == SQLITE_READONLY) {
        err = sqlite3_system_errno(db_.get());
        if (err != 0) reason += std::string(" (") + std::strerror(err) + ")";
    }
    throw StoreError("preference store " + path_.string() + ": " + what + ": " + reason,
                     faultOf(code, err));
}

void SqliteStore::connect() {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);  // SQLite hands back a handle even on failure, carrying the reason
    if (rc != SQLITE_OK) fail("cannot open");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);

    // Reading journal_mode back is the only way to learn that the mode was refused.
    const char* wanted = fileSystem_.writeAheadLog ? "wal" : "truncate";
    Statement journal = prepare(
        fileSystem_.writeAheadLog ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=TRUNCATE",
        "cannot open");
    if (sqlite3_step(journal.get()) != SQLITE_ROW) fail("cannot open");
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (!mode || std::strcmp(mode, wanted) != 0)
        throw StoreError("preference store " + path_.string() + ": the file system refuses " +
                         wanted + " journal mode (journal mode is " + (mode ? mode : "unknown") +
                         ")");
    journal.reset();
    if (fileSystem_.writeAheadLog) {
        // In WAL mode NORMAL still never corrupts the file; a power cut can only drop the
        // newest commits. Checkpoints are ours to schedule, away from the frame.
        exec("PRAGMA synchronous=NORMAL", "cannot set synchronous mode");
        exec("PRAGMA wal_autocheckpoint=0", "cannot turn off automatic checkpoints");
    }
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit);
    exec(sizeLimit.c_str(), "cannot limit the log size");
    // Rewriting a value frees the pages of the old one, and SQLite must read each of them to
    // follow the chain; a cache that holds a few run saves keeps that off the disk.
    exec("PRAGMA cache_size=-16384", "cannot set the cache size");
    // A read-only file that already has its tables opens for reading.
    upgradeLayout();

    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    upsert_ = prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = prepare("DELETE FROM prefs");
    upsertHistory_ = prepare(
        "INSERT INTO history(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    eraseHistory_ = prepare("DELETE FROM history WHERE key = ?1");
    eraseAllHistory_ = prepare("DELETE FROM history");
}

void SqliteStore::loadAll() {
    Statement select = prepare(
        "SELECT key, type, value FROM prefs UNION ALL SELECT key, type, value FROM history");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(text ? text : "",
                        static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        auto value = readValue(select.get());
        if (PrefValue* v = std::get_if<PrefValue>(&value)) {
            load(std::move(key), std::move(*v));
            continue;
        }
        // Nothing may be written over what cannot be read: the row goes aside at the next
        // commit, ahead of any write under its key, and the key reads as absent meanwhile.
        std::string& why = std::get<std::string>(value);
        note("store: \"" + key + "\" holds " + why +
             "; it is kept aside in the table \"unreadable\" and the game goes on with the "
             "default");
        unreadable_.push_back({std::move(key), std::move(why), std::nullopt});
    }
    if (rc != SQLITE_DONE) fail("cannot read the stored values");
    if (!unreadable_.empty()) setDirty(true);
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

void SqliteStore::recordSet(const std::string& key, const PrefValue&) {
    pending_.insert(key);
}

void SqliteStore::recordDelete(const std::string& key) {
    pending_.insert(key);
}

void SqliteStore::recordDeleteAll() {
    pending_.clear();
    eraseAllPending_ = true;
}

void SqliteStore::recordKeepAside(const std::string& key, const PrefValue& value,
                                  const std::string& reason) {
    unreadable_.push_back({key, reason, value});
}

void SqliteStore::keepUnreadableAside() {
    if (unreadable_.empty()) return;
    if (!keepRowAside_) {
        keepRowAside_ = prepare(
            "INSERT INTO unreadable(key, type, value, reason) "
            "SELECT key, type, value, ?2 FROM prefs WHERE key = ?1");
        keepValueAside_ =
            prepare("INSERT INTO unreadable(key, type, value, reason) VALUES(?1, ?2, ?3, ?4)");
        keepHistoryRowAside_ = prepare(
            "INSERT INTO unreadable(key, type, value, reason) "
            "SELECT key, type, value, ?2 FROM history WHERE key = ?1");
    }
    for (const Unreadable& u : unreadable_) {
        if (u.value) {
            // A value the game refused is kept as it is in memory, which is what it read.
            bindText(keepValueAside_.get(), 1, u.key);
            bindValue(keepValueAside_.get(), *u.value);
            bindText(keepValueAside_.get(), 4, u.reason);
            run(keepValueAside_.get(), "cannot keep a value aside");
            continue;
        }
        // A row this version cannot read moves across byte for byte.
        const bool history = inHistory(u.key);
        sqlite3_stmt* copy = history ? keepHistoryRowAside_.get() : keepRowAside_.get();
        sqlite3_stmt* erase = history ? eraseHistory_.get() : erase_.get();
        bindText(copy, 1, u.key);
        bindText(copy, 2, u.reason);
        run(copy, "cannot keep an unreadable value aside");
        bindText(erase, 1, u.key);
        run(erase, "cannot keep an unreadable value aside");
    }
}

void SqliteStore::writePending() {
    if (eraseAllPending_) {
        run(eraseAll_.get(), "cannot delete all values");
        run(eraseAllHistory_.get(), "cannot delete all values");
    }
    for (const std::string& key : pending_) {
        const PrefValue* value = current(key);
        const bool history = inHistory(key);
        sqlite3_stmt* stmt = value ? (history ? upsertHistory_.get() : upsert_.get())
                                   : (history ? eraseHistory_.get() : erase_.get());
        bindText(stmt, 1, key);
        if (value) bindValue(stmt, *value);
        run(stmt, value ? "cannot write a value" : "cannot delete a value");
    }
}

void SqliteStore::commit() {
    if (!dirty()) return;
    run(begin_.get(), "cannot begin a transaction");
    try {
        keepUnreadableAside();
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
    unreadable_.clear();
    setDirty(false);
    // Frames that tick far faster than the screen's (headless play) can write saves faster than
    // the thread folds them; once the log has grown past its limit, this frame lets the thread
    // catch up, so the next commit starts the log over. At the screen's pace it never waits.
    if (logOverLimit_) {
        logOverLimit_ = false;
        checkpointer_->waitIdle();
    }
    if (fileSystem_.committed) fileSystem_.committed();
}

int SqliteStore::afterCommit(void* self, sqlite3*, const char*, int logPages) {
    auto* store = static_cast<SqliteStore*>(self);
    if (logPages >= kCheckpointPages) store->checkpointer_->request();
    if (sqlite3_int64{logPages} * kPageBytes > kLogSizeLimit) store->logOverLimit_ = true;
    return SQLITE_OK;
}

void SqliteStore::checkpoint() {
    if (!checkpointer_) return;
    checkpointer_->request();
    if (std::optional<std::string> problem = checkpointer_->takeProblem())
        throw StoreError("preference store " + path_.string() + ": " + *problem);
}

void SqliteStore::waitForCheckpoint() {
    if (checkpointer_) checkpointer_->waitIdle();
}

std::vector<std::string> SqliteStore::unsavedKeys() const {
    std::vector<std::string> keys(pending_.begin(), pending_.end());
    for (const Unreadable& u : unreadable_) keys.push_back(u.key + " (kept aside)");
    return keys;
}

void SqliteStore::probeWrite() {
    if (sqlite3_db_readonly(db_.get(), "main") == 1)
        throw StoreError("preference store " + path_.string() + ": the file is read-only",
                         StoreFault::ReadOnly);
    // Taking the write lock and letting it go at once writes nothing.
    run(begin_.get(), "cannot take the write lock");
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
}

}  // namespace engine
