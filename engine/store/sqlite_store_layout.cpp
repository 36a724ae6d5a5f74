// Bringing a store file to this version's table layout, and taking back the name of the table
// of values kept aside from anything else that holds it.
#include <sqlite3.h>

#include <optional>
#include <string>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "engine/store/store_layout.h"

namespace engine {
namespace {

constexpr const char* kAsideName = "unreadable";

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// The text SQLite keeps for a table made by `create`: without "IF NOT EXISTS".
std::string keptDefinition(std::string create) {
    const std::string clause = "IF NOT EXISTS ";
    if (const size_t at = create.find(clause); at != std::string::npos)
        create.erase(at, clause.size());
    return create;
}

}  // namespace

// Whatever holds the name "unreadable" when it is not the game's own table: a table of another
// shape, a view, an index. Each commit that keeps a value aside would fail on it, so it has to
// make way, and it must not be lost either.
struct SqliteStore::ForeignAside {
    std::string type;
    std::string name;
    std::string definition;
};

std::optional<SqliteStore::ForeignAside> SqliteStore::findForeignAside() {
    Statement find =
        prepare("SELECT type, name, sql FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE",
                "cannot read the layout");
    sqlite3_bind_text(find.get(), 1, kAsideName, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(find.get());
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail("cannot read the layout");
    ForeignAside found{columnText(find.get(), 0), columnText(find.get(), 1),
                       columnText(find.get(), 2)};
    if (found.type == "table" && found.definition == keptDefinition(kAsideTable))
        return std::nullopt;
    return found;
}

int SqliteStore::layoutVersion() {
    Statement version = prepare("PRAGMA user_version", "cannot read the layout version");
    if (sqlite3_step(version.get()) != SQLITE_ROW) fail("cannot read the layout version");
    return sqlite3_column_int(version.get(), 0);
}

void SqliteStore::moveAside(const ForeignAside& foreign) {
    if (foreign.type == "table") {
        // A table keeps its rows under a free name of its own.
        for (int n = 1;; ++n) {
            const std::string name = std::string(kAsideName) + "_foreign_" + std::to_string(n);
            Statement taken = prepare("SELECT 1 FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE",
                                      "cannot read the layout");
            sqlite3_bind_text(taken.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(taken.get()) == SQLITE_ROW) continue;
            const std::string rename =
                "ALTER TABLE \"" + foreign.name + "\" RENAME TO \"" + name + "\"";
            exec(rename.c_str(), "cannot move a foreign table \"unreadable\" aside");
            note("store: a table \"" + foreign.name +
                 "\" of another shape stood where the values kept aside belong; it is now \"" +
                 name + "\", and the game made its own");
            break;
        }
        exec(kAsideTable, "cannot make the table of values kept aside");
        return;
    }
    // A view or an index holds nothing but its definition, which is kept as a row of the table
    // that takes its place.
    const std::string drop = "DROP " + foreign.type + " \"" + foreign.name + "\"";
    exec(drop.c_str(), "cannot move a foreign \"unreadable\" aside");
    exec(kAsideTable, "cannot make the table of values kept aside");
    Statement keep =
        prepare("INSERT INTO unreadable(key, type, value, reason) VALUES(?1, NULL, ?2, ?3)",
                "cannot keep a foreign \"unreadable\" aside");
    const std::string reason =
        "a " + foreign.type + " stood where this table belongs; its definition is kept here";
    sqlite3_bind_text(keep.get(), 1, foreign.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(keep.get(), 2, foreign.definition.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(keep.get(), 3, reason.c_str(), -1, SQLITE_TRANSIENT);
    run(keep.get(), "cannot keep a foreign \"unreadable\" aside");
    note("store: a " + foreign.type + " \"" + foreign.name +
         "\" stood where the values kept aside belong; its definition is kept in the game's own "
         "table \"unreadable\"");
}

void SqliteStore::upgradeLayout() {
    const int version = layoutVersion();
    if (version > kLayoutVersion)
        throw StoreError("preference store " + path_.string() +
                         ": it was written by a newer leafroad (store layout " +
                         std::to_string(version) + ", this one knows up to " +
                         std::to_string(kLayoutVersion) +
                         "); play with that version, or keep this file aside and start afresh");
    // A read-only file is read as it is; nothing can be written to it anyway.
    if (sqlite3_db_readonly(db_.get(), "main")) return;
    std::optional<ForeignAside> foreign = findForeignAside();
    if (version == kLayoutVersion && !foreign) return;

    exec("BEGIN IMMEDIATE", "cannot bring the store's tables up to date");
    try {
        // Re-read under the write lock: another program may have changed it meanwhile.
        foreign = findForeignAside();
        if (foreign) moveAside(*foreign);
        for (int step = layoutVersion(); step < kLayoutVersion; ++step) {
            const LayoutStep& s = kLayoutSteps[step];
            exec(s.sql, (std::string("cannot add ") + s.what).c_str());
        }
        const std::string setVersion = "PRAGMA user_version=" + std::to_string(kLayoutVersion);
        exec(setVersion.c_str(), "cannot record the layout version");
        exec("COMMIT", "cannot bring the store's tables up to date");
    } catch (const StoreError&) {
        if (!sqlite3_get_autocommit(db_.get()))
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
