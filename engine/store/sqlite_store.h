// The preference store on disk: one SQLite database in WAL mode, committed once per changed
// frame so that killing the process loses at most that frame and never corrupts the file.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/store/cached_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public CachedStore {
public:
    // Opens or creates the database and loads every value; throws StoreError naming the file
    // and SQLite's reason. The parent directory must exist (see userDataDir()).
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path);

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    // Flushes; a failure then can only be reported on stderr, so call flush() first to see it.
    ~SqliteStore() override;

    // Both throw StoreError when the commit fails; nothing is lost from memory then, and the
    // next commit retries the same writes.
    void flush() override { commit(); }
    void endFrame() override { commit(); }
    // A passive checkpoint: it never waits for a lock and never blocks a writer.
    void checkpoint() override;

    const std::filesystem::path& path() const { return path_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    explicit SqliteStore(std::filesystem::path path);
    void connect();
    void loadAll();
    Statement prepare(const char* sql, const char* what = "cannot prepare a statement");
    void exec(const char* sql, const char* what);
    void run(sqlite3_stmt* stmt, const char* what);
    void writePending();
    [[noreturn]] void fail(const char* what) const;

    void recordSet(const std::string& key, const PrefValue& value) override;
    void recordDelete(const std::string& key) override;
    void recordDeleteAll() override;
    void commit();

    std::filesystem::path path_;
    // Declared before the statements so that they are finalized before the connection closes.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
    // What the next commit writes: the latest value of each changed key, or nothing to delete it.
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    bool eraseAllPending_ = false;
};

}  // namespace engine
