// The preference store's contract, held against every backend, and what only the SQLite one
// promises: its values outlive the process, and its failures name the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <fstream>
#include <limits>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_error.h"
#include "tests/engine/temp_dir.h"

namespace {

using engine::PreferenceStore;
using engine::PrefValue;

// The typed tests use a backend through its store and restart() alone, found by name, so a further
// backend needs those two and no base class.
struct MemoryBackend {
    std::unique_ptr<PreferenceStore> store = std::make_unique<engine::MemoryStore>();
    // Memory has no next start; the same store stands in for it.
    void restart() {}
};

// The order of the members matters: path is built from dir and store is opened from path.
// Destruction runs in reverse, so the store goes before the directory object.
struct SqliteBackend {
    leafroad_test::TempDir dir;
    std::filesystem::path path = dir / "prefs.db";
    std::unique_ptr<PreferenceStore> store = engine::SqliteStore::open(path);
    void restart() {
        store->flush();
        // Ends the old store before the new one opens. Assigning straight from open would have
        // both alive on the same file, because the right side is evaluated first.
        store.reset();
        store = engine::SqliteStore::open(path);
    }
};

template <typename Backend>
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Fetched anew at each use, because a restart can replace the store; a reference taken before
    // it would point to a destroyed object.
    PreferenceStore& store() { return *backend_.store; }
    // Runs the check now, and again on what the next start of the game would load.
    template <typename Check>
    void nowAndAfterRestart(Check check) {
        {
            // The inner block ends this trace, so failures after the restart carry only the later
            // label.
            SCOPED_TRACE("before restart");
            check(store());
        }
        // The check runs a second time on the restarted store, so it should only read: a write
        // inside it would change what the second run sees.
        backend_.restart();
        SCOPED_TRACE("after restart");
        check(store());
    }

private:
    Backend backend_;
};

struct BackendNames {
    template <typename T>
    static std::string GetName(int) {
        // Any type other than MemoryBackend is called Sqlite, so another backend needs a branch of
        // its own here.
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
    }
};
using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends, BackendNames);

// A variant holds one alternative at a time, so just one of these setters runs, and the type held
// by the value decides which type is stored.
void write(PreferenceStore& s, std::string_view key, const PrefValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) s.setInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) s.setFloat(key, *f);
    if (auto* str = std::get_if<std::string>(&v)) s.setString(key, *str);
}

// What the store answers for a key when asked for the type of `like`; empty when the typed
// read falls back.
std::optional<PrefValue> read(const PreferenceStore& s, std::string_view key,
                              const PrefValue& like) {
    if (std::holds_alternative<int32_t>(like)) {
        // Two different fallbacks tell a stored value apart from a fallback.
        const int32_t a = s.getInt(key, 11), b = s.getInt(key, 22);
        // An absent key gives 11 and then 22, while a stored 11 gives 11 both times and so still
        // counts as found.
        return a == b ? std::optional<PrefValue>(a) : std::nullopt;
    }
    if (std::holds_alternative<float>(like)) {
        const float a = s.getFloat(key, 1.5f), b = s.getFloat(key, 2.5f);
        // Compares the bits because a NaN is not equal to itself, and a stored one would otherwise
        // look like a fallback.
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b)
                   ? std::optional<PrefValue>(a)
                   : std::nullopt;
    }
    if (auto str = s.getString(key)) return PrefValue(*str);
    return std::nullopt;
}

void expectStored(const PreferenceStore& s, std::string_view key, const PrefValue& v) {
    const auto got = read(s, key, v);
    // ASSERT leaves this function before the empty optional is dereferenced; it does not stop the
    // calling test, which goes on with its next check.
    ASSERT_TRUE(got.has_value()) << "key \"" << key << "\" reads as the fallback";
    EXPECT_TRUE(engine::sameStoredValue(*got, v)) << "key \"" << key << "\" changed";
}

struct RoundTrip {
    const char* name;
    // A std::string carries its length, so the row with a nul inside keeps all three bytes; a
    // plain literal would be cut at the nul.
    std::string key;
    PrefValue value;
};

// Rows may share a key, as the float rows do, since each is checked before the next is written.
// The first row's key must stay unique, because its value is read again after every case.
const RoundTrip kRoundTrips[] = {
    {"sql in key", "'; DROP TABLE prefs; --", 1},
    {"sql in value", "k", std::string("x'); DELETE FROM prefs; --")},
    {"quotes and semicolons", "a\"b'c;d", std::string("\";'")},
    {"empty key and value", "", std::string()},
    {"embedded nul", std::string("a\0b", 3), std::string("c\0d", 3)},
    {"chinese", "金币数量", std::string("勇者之路")},
    {"int min", "lo", std::numeric_limits<int32_t>::min()},
    {"int max", "hi", std::numeric_limits<int32_t>::max()},
    {"float tenth", "f", 0.1f},
    {"negative zero", "f", -0.0f},
    {"smallest subnormal", "f", std::numeric_limits<float>::denorm_min()},
    {"float max", "f", std::numeric_limits<float>::max()},
    {"minus infinity", "f", -std::numeric_limits<float>::infinity()},
    {"nan with payload", "f", std::bit_cast<float>(0x7fc12345u)},
};

TYPED_TEST(PreferenceStoreTest, ValuesRoundTripUnharmed) {
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        write(this->store(), c.key, c.value);
        // The store comes in as an argument and is not captured, since the second run may get
        // another object than the one written to.
        this->nowAndAfterRestart([&](PreferenceStore& s) {
            expectStored(s, c.key, c.value);
            // The key really is that key, not a prefix cut at a quote or a nul.
            EXPECT_TRUE(s.hasKey(c.key));
            EXPECT_FALSE(s.hasKey(c.key + "x"));
        });
        // An injected statement would have taken the other values with it.
        expectStored(this->store(), kRoundTrips[0].key, kRoundTrips[0].value);
    }
}

TYPED_TEST(PreferenceStoreTest, AbsentAndMismatchedKeysReadAsFallback) {
    this->store().setInt("int", 5);
    this->store().setFloat("float", 0.25f);
    this->store().setString("string", "五");
    this->nowAndAfterRestart([](PreferenceStore& s) {
        EXPECT_FALSE(s.hasKey("absent"));
        EXPECT_EQ(s.getInt("absent", 7), 7);
        EXPECT_EQ(s.getFloat("absent", 7.5f), 7.5f);
        EXPECT_EQ(s.getString("absent"), std::nullopt);

        EXPECT_EQ(s.getFloat("int", 7.5f), 7.5f);
        EXPECT_EQ(s.getString("int"), std::nullopt);
        // The fallbacks differ from what a conversion would give: 0.25 turned into an int would be
        // 0 and not 7, just as 5 read as a float would be 5 and not 7.5.
        EXPECT_EQ(s.getInt("float", 7), 7);
        EXPECT_EQ(s.getString("float"), std::nullopt);
        EXPECT_EQ(s.getInt("string", 7), 7);
        EXPECT_EQ(s.getFloat("string", 7.5f), 7.5f);
        EXPECT_TRUE(s.hasKey("int") && s.hasKey("float") && s.hasKey("string"));
    });
}

TYPED_TEST(PreferenceStoreTest, OverwriteReplacesValueAndType) {
    this->store().setInt("k", 3);
    // Both writes fall in one frame, so the later one must win with its type as well as its value.
    this->store().setString("k", "三");
    this->nowAndAfterRestart([](PreferenceStore& s) {
        EXPECT_EQ(s.getInt("k", -1), -1);
        EXPECT_EQ(s.getString("k"), "三");
    });
    // This time the type changes after the string has been through a restart, so a value already
    // saved is replaced.
    this->store().setFloat("k", 3.5f);
    this->nowAndAfterRestart([](PreferenceStore& s) {
        EXPECT_EQ(s.getFloat("k"), 3.5f);
        EXPECT_EQ(s.getString("k"), std::nullopt);
    });
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    this->store().setInt("gone", 1);
    this->store().setInt("kept", 2);
    // Ends the frame first, so the deletion has to remove a value already committed and not just a
    // pending write.
    this->store().endFrame();
    this->store().deleteKey("gone");
    this->store().deleteKey("never there");
    this->nowAndAfterRestart([](PreferenceStore& s) {
        EXPECT_FALSE(s.hasKey("gone"));
        EXPECT_EQ(s.getInt("gone", -1), -1);
        EXPECT_EQ(s.getInt("kept"), 2);
    });
}

TYPED_TEST(PreferenceStoreTest, DeleteAllKeepsOnlyLaterWritesOfTheSameFrame) {
    this->store().setInt("old", 1);
    this->store().endFrame();
    // At deleteAll one value is committed and this one is still pending; both must go, while the
    // write after it stays. Applying the deletion after all the writes of the frame would lose
    // "new".
    this->store().setInt("dropped", 2);
    this->store().deleteAll();
    this->store().setInt("new", 3);
    this->nowAndAfterRestart([](PreferenceStore& s) {
        EXPECT_FALSE(s.hasKey("old"));
        EXPECT_FALSE(s.hasKey("dropped"));
        EXPECT_EQ(s.getInt("new"), 3);
    });
}

TYPED_TEST(PreferenceStoreTest, OnlyRealChangesMakeTheStoreDirty) {
    PreferenceStore& s = this->store();
    EXPECT_FALSE(s.dirty());
    s.setFloat("f", 0.0f);
    s.setInt("i", 1);
    EXPECT_TRUE(s.dirty());
    s.endFrame();
    EXPECT_FALSE(s.dirty());

    s.setFloat("f", 0.0f);
    s.setInt("i", 1);
    s.deleteKey("absent");
    EXPECT_FALSE(s.dirty()) << "rewriting the same values needs no commit";

    // In C++ 0.0f == -0.0f is true, so a plain comparison would miss this change; the two differ
    // in the sign bit.
    s.setFloat("f", -0.0f);
    EXPECT_TRUE(s.dirty()) << "-0 is a different value on disk";
    s.flush();
    EXPECT_FALSE(s.dirty());
}

TEST(MemoryStoreTest, CommitsOnlyFramesThatChangedSomething) {
    engine::MemoryStore s;
    s.endFrame();
    s.setInt("a", 1);
    s.setInt("a", 2);
    s.endFrame();
    s.endFrame();
    s.flush();
    // Two writes in one frame make one commit; the empty frames before and after it and the final
    // flush add none.
    EXPECT_EQ(s.commits(), 1);
}

class SqliteStoreTest : public ::testing::Test {
protected:
    leafroad_test::TempDir dir_;
    // Built from dir_, which therefore has to be declared first.
    std::filesystem::path path_ = dir_ / "prefs.db";
};

TEST_F(SqliteStoreTest, OtherConnectionsSeeOnlyCommittedFrames) {
    auto writer = engine::SqliteStore::open(path_);
    writer->setInt("coins", 10);
    // This second store is a temporary that ends with the statement, so the check after endFrame
    // opens the file afresh while the writer stays open throughout.
    EXPECT_FALSE(engine::SqliteStore::open(path_)->hasKey("coins"));
    writer->endFrame();
    EXPECT_EQ(engine::SqliteStore::open(path_)->getInt("coins"), 10);
}

TEST_F(SqliteStoreTest, DestructorFlushes) {
    // The temporary dies at the end of the statement without endFrame or flush, so its destructor
    // is what has to save the value.
    engine::SqliteStore::open(path_)->setString("name", "旅人");
    EXPECT_EQ(engine::SqliteStore::open(path_)->getString("name"), "旅人");
}

TEST_F(SqliteStoreTest, FileStaysInWalMode) {
    // The store is closed again before the plain connection opens. SQLite records WAL mode in the
    // database file, so a new connection that sets nothing still reports it.
    engine::SqliteStore::open(path_)->setInt("k", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, RowOfUnknownTypeReadsAsAbsentAndOthersStillLoad) {
    engine::SqliteStore::open(path_)->setInt("good", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    // The plain connection goes round the store to plant the row. The store opened above must have
    // come first, since the insert needs its prefs table.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('future', 99, x'00')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto s = engine::SqliteStore::open(path_);
    EXPECT_FALSE(s->hasKey("future"));
    EXPECT_EQ(s->getInt("good"), 1);
}

// The runs played live in a table of their own, apart from the progress, and a row of theirs
// that cannot be read goes aside like any other.
TEST_F(SqliteStoreTest, HistoryKeysLiveInTheirOwnTableAndComeBack) {
    {
        // The block ends the store, whose destructor saves the frame, before the tables are read
        // directly.
        auto s = engine::SqliteStore::open(path_);
        s->setInt("gold_leaf", 5);
        s->setString("history/1", "{}");
        s->setString("history/2", "{}");
        // Set and deleted within one frame, this key must leave no row, so the history table holds
        // one row and not two.
        s->deleteKey("history/2");
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    auto count = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        const int n = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return n;
    };
    EXPECT_EQ(count("SELECT count(*) FROM history WHERE key = 'history/1'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM history"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM prefs WHERE key LIKE 'history/%'"), 0);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO history VALUES('history/3', 2, x'00')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    {
        auto s = engine::SqliteStore::open(path_);
        EXPECT_EQ(s->getString("history/1"), "{}");
        EXPECT_EQ(s->getInt("gold_leaf"), 5);
        EXPECT_FALSE(s->hasKey("history/3"));
        s->setString("history/3", "{}");
    }
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(count("SELECT count(*) FROM unreadable WHERE key = 'history/3'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM history WHERE key = 'history/3' AND type = 2"), 1);
    sqlite3_close(db);
}

struct OpenFailure {
    const char* name;
    // A function and not a fixed path, because the test's directory is known only at run time.
    // Some entries also prepare what they point at.
    std::filesystem::path (*path)(const std::filesystem::path& dir);
    // A part of the message to look for, so the rest of the wording may change.
    const char* reason;
};

// The cases fail at different points: a missing parent directory is not created, /proc on Linux
// takes no new directories, a directory cannot be opened as a file, and a file of 4096 letters
// lacks the header of an SQLite database.
const OpenFailure kOpenFailures[] = {
    {"missing directory", [](const auto& dir) { return dir / "no" / "such" / "prefs.db"; },
     "unable to open"},
    {"unwritable place", [](const auto&) { return std::filesystem::path("/proc/leafroad/p.db"); },
     "unable to open"},
    {"directory", [](const auto& dir) { return dir; }, "unable to open"},
    {"not a database",
     [](const auto& dir) {
         // The temporary stream closes at the end of the statement, so the bytes are in the file
         // before the store opens it.
         std::ofstream(dir / "junk.db") << std::string(4096, 'j');
         return dir / "junk.db";
     },
     "not a database"},
};

TEST_F(SqliteStoreTest, OpenFailureNamesTheFileAndTheReason) {
    for (const OpenFailure& c : kOpenFailures) {
        SCOPED_TRACE(c.name);
        const auto path = c.path(dir_.path());
        try {
            engine::SqliteStore::open(path);
            // Reached only when open did not throw; without it a case that opened normally would
            // pass unnoticed.
            ADD_FAILURE() << "opened " << path;
        } catch (const engine::StoreError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
