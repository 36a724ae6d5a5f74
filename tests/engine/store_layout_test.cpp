// The store's table layout across versions: a file of every earlier layout (the fixtures in
// store_layouts/) opens with its values, is brought to the current layout and takes commits; a
// file of a newer layout is refused with a message; and whatever else holds the name of the
// table of values kept aside makes way without being lost.
#include "engine/store/store_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/fault_vfs.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "tests/engine/raw_sqlite.h"
#include "tests/engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using leafroad_test::fixture;
using leafroad_test::Raw;

// Plants store files with a raw SQLite connection, opens them through engine::SqliteStore, and
// reads them back raw to see what the opening and later commits left on disk. The layout number is
// SQLite's user_version, which comes back as text and so is compared with std::to_string of
// engine::kLayoutVersion. Each test works in its own temporary directory, and a store is closed
// before its file is judged wherever the test has written through it.
std::string layoutVersionOf(const fs::path& path) {
    return Raw(path).rows("PRAGMA user_version").at(0);
}

TEST(StoreLayout, EveryEarlierLayoutOpensWithItsValuesAndTakesCommits) {
    for (const char* name : {"layout1.sql", "layout2.sql"}) {
        SCOPED_TRACE(name);
        leafroad_test::TempDir dir;
        const fs::path path = dir / "prefs.sqlite";
        Raw(path).exec(fixture(name));
        {
            auto store = engine::SqliteStore::open(path);
            EXPECT_EQ(store->getInt("gold_leaf"), 5000);
            EXPECT_EQ(store->getFloat("attackPush1"), 9.5f);
            EXPECT_EQ(store->getString("PlayData").value_or(""), "{\"LvNumber\":12}");
            // Both tables take writes: a value kept aside and a value written.
            store->keepAside("PlayData", "refused by the test");
            store->setInt("gold_leaf", 5100);
            ASSERT_NO_THROW(store->flush());
        }
        EXPECT_EQ(layoutVersionOf(path), std::to_string(engine::kLayoutVersion));
        auto again = engine::SqliteStore::open(path);
        EXPECT_EQ(again->getInt("gold_leaf"), 5100);
        EXPECT_FALSE(again->hasKey("PlayData"));
        const auto aside = Raw(path).rows("SELECT key FROM unreadable ORDER BY id");
        // Sorted by id, the newest row comes last, so the check holds even if the fixture already
        // carried values kept aside.
        EXPECT_EQ(aside.back(), "PlayData");
    }
}

TEST(StoreLayout, AFileOfANewerLayoutIsRefusedAndLeftAsItIs) {
    leafroad_test::TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    Raw(path).exec(fixture("layout2.sql") +
                   "PRAGMA user_version=" + std::to_string(engine::kLayoutVersion + 1) + ";");
    try {
        engine::SqliteStore::open(path);
        FAIL() << "a newer layout opened";
    } catch (const engine::StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("newer leafroad"), std::string::npos) << e.what();
    }
    EXPECT_EQ(layoutVersionOf(path), std::to_string(engine::kLayoutVersion + 1));
}

TEST(StoreLayout, AnUpgradeTheDiskRefusesChangesNothing) {
    const leafroad_test::FaultLayer layer;
    leafroad_test::TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    Raw(path).exec(fixture("layout1.sql"));
    engine::faultvfs::set(engine::faultvfs::Fault::DiskFull);
    try {
        engine::SqliteStore::open(path);
        // Unlike FAIL, this does not return from the test, so the fault is still lifted below.
        ADD_FAILURE() << "opened on a full disk";
    } catch (const engine::StoreError& e) {
        EXPECT_EQ(e.fault(), engine::StoreFault::Full) << e.what();
    }
    engine::faultvfs::set(engine::faultvfs::Fault::None);
    // The refused upgrade must leave neither a new number nor a half-made table, and the same file
    // must open once there is room again.
    EXPECT_EQ(layoutVersionOf(path), "0");
    EXPECT_EQ(Raw(path).rows("SELECT count(*) FROM sqlite_schema WHERE name = 'unreadable'"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(engine::SqliteStore::open(path)->getInt("gold_leaf"), 5000);
}

struct Foreign {
    const char* name;
    const char* plant;  // run on a store of the current layout, its own table dropped first
    const char* query;  // run afterwards: what shows the foreign object was kept
    const char* kept;   // its first row
};

// A displaced table keeps its rows under the name unreadable_foreign_1. A view or an index has no
// rows of its own, so its CREATE statement is kept as a row of the new table, with a null type to
// tell it from a kept value. The last case shows that matching column names alone do not make a
// table the store's own.
const Foreign kForeign[] = {
    {"a table of another shape",
     "CREATE TABLE unreadable(note TEXT); INSERT INTO unreadable VALUES('mine')",
     "SELECT note FROM unreadable_foreign_1", "mine"},
    {"a view", "CREATE VIEW unreadable AS SELECT key FROM prefs",
     "SELECT key || '=' || value FROM unreadable WHERE type IS NULL",
     "unreadable=CREATE VIEW unreadable AS SELECT key FROM prefs"},
    {"an index", "CREATE INDEX unreadable ON prefs(type)",
     "SELECT key || '=' || value FROM unreadable WHERE type IS NULL",
     "unreadable=CREATE INDEX unreadable ON prefs(type)"},
    {"a table of the same columns without its row ids kept apart",
     "CREATE TABLE unreadable(id INTEGER PRIMARY KEY, key TEXT NOT NULL, type, value, reason "
     "TEXT); "
     "INSERT INTO unreadable(key, value) VALUES('old', 1)",
     "SELECT key FROM unreadable_foreign_1", "old"},
};

TEST(StoreLayout, AnythingElseNamedLikeTheTableOfValuesKeptAsideMakesWayAndIsKept) {
    for (const Foreign& f : kForeign) {
        SCOPED_TRACE(f.name);
        leafroad_test::TempDir dir;
        const fs::path path = dir / "prefs.sqlite";
        // No flush is called: the temporary store is gone at the end of the statement, and the
        // value is expected in the file from then on.
        engine::SqliteStore::open(path)->setString("PlayData", "{broken");
        // Tables, views and indexes share one set of names in SQLite, so the store's table has to
        // go before the plant can be made.
        Raw(path).exec(std::string("DROP TABLE unreadable; ") + f.plant);
        {
            auto store = engine::SqliteStore::open(path);
            std::vector<std::string> notes = store->takeNotes();
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_NE(notes[0].find("unreadable"), std::string::npos) << notes[0];
            store->keepAside("PlayData", "refused by the test");
            store->setInt("gold_leaf", 7);
            ASSERT_NO_THROW(store->flush()) << "the commit that keeps a value aside";
        }
        Raw raw(path);
        EXPECT_EQ(raw.rows(f.query).at(0), f.kept);
        EXPECT_EQ(raw.rows("SELECT key, value FROM unreadable WHERE type IS NOT NULL"),
                  std::vector<std::string>{"PlayData|{broken"});
        EXPECT_EQ(raw.rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        // The store opens cleanly from then on.
        EXPECT_TRUE(engine::SqliteStore::open(path)->takeNotes().empty());
    }
}

}  // namespace
