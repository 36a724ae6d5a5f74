// The preference store on disk: one SQLite database in WAL mode, committed once per changed
// frame so that killing the process loses at most that frame and never corrupts the file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/cached_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

// What the file system under the store offers. A desktop's takes the write-ahead log, with its
// shared memory and the checkpoint thread; a browser's in-memory file system has neither, so the
// store keeps a rollback journal there and tells each commit to whoever copies the file to
// persistent storage.
struct StoreFileSystem {
    bool writeAheadLog = true;
    std::function<void()> committed;  // after every commit that wrote something
};

class SqliteStore final : public CachedStore {
public:
    // Opens or creates the database and loads every value; throws StoreError naming the file
    // and SQLite's reason. The parent directory must exist (see userDataDir()). A file that
    // opens but takes no writes (read-only, locked) opens all the same: probeWrite() tells.
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path,
                                             StoreFileSystem fileSystem = {});

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    // Flushes; a failure then can only be reported on stderr, so call flush() first to see it.
    ~SqliteStore() override;

    // Both throw StoreError when the commit fails; nothing is lost from memory then, and the
    // next commit retries the same writes.
    void flush() override { commit(); }
    void endFrame() override { commit(); }
    // Wakes the checkpoint thread; commits that leave a long log wake it by themselves.
    void checkpoint() override;
    void probeWrite() override;
    std::vector<std::string> unsavedKeys() const override;

    // Rows this version cannot read, and values kept aside, go to the table "unreadable", each
    // under a row id of its own, before anything is written under their keys; takeNotes()
    // tells of each.
    // Blocks until the checkpoint thread is idle (tests and benchmarks).
    void waitForCheckpoint();

    const std::filesystem::path& path() const { return path_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;
    struct Unreadable {
        std::string key;
        std::string reason;
        // Empty for a row that could not be read, which is copied from the table as it is.
        std::optional<PrefValue> value;
    };

    struct ForeignAside;

    SqliteStore(std::filesystem::path path, StoreFileSystem fileSystem);
    void connect();
    // Runs the layout steps the file has not had and takes the name "unreadable" back from
    // anything else holding it, in one transaction; nothing when the file is up to date or
    // read-only. Throws StoreError, also for a file of a newer layout than this version knows.
    void upgradeLayout();
    int layoutVersion();
    std::optional<ForeignAside> findForeignAside();
    void moveAside(const ForeignAside& foreign);
    void loadAll();
    Statement prepare(const char* sql, const char* what = "cannot prepare a statement");
    void exec(const char* sql, const char* what);
    void run(sqlite3_stmt* stmt, const char* what);
    void keepUnreadableAside();
    void writePending();
    [[noreturn]] void fail(const char* what) const;
    static int afterCommit(void* self, sqlite3* db, const char* name, int logPages);

    void recordSet(const std::string& key, const PrefValue& value) override;
    void recordDelete(const std::string& key) override;
    void recordDeleteAll() override;
    void recordKeepAside(const std::string& key, const PrefValue& value,
                         const std::string& reason) override;
    void commit();

    std::filesystem::path path_;
    StoreFileSystem fileSystem_;
    // Declared before the statements so that they are finalized before the connection closes.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_, keepRowAside_,
        keepValueAside_;
    // The same for the keys kept in the table of runs played.
    Statement upsertHistory_, eraseHistory_, eraseAllHistory_, keepHistoryRowAside_;
    // The keys changed since the last commit; the commit writes each key's value as the table
    // holds it then, or deletes the row of a key the table no longer has. Keeping no copy of the
    // values spares a run save's megabytes a second copy each time it is written.
    std::set<std::string, std::less<>> pending_;
    bool eraseAllPending_ = false;
    // What the next commit moves aside before anything else.
    std::vector<Unreadable> unreadable_;
    // Declared last: it stops before the connection closes. None without the write-ahead log.
    std::unique_ptr<WalCheckpointer> checkpointer_;
    bool logOverLimit_ = false;  // set by afterCommit, read once the commit is done
};

}  // namespace engine
