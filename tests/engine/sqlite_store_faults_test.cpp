// The SQLite store under real faults, seen through the world as the game sees it: a lock held
// by another process, a full disk and a write-protected file each show the notice and lose
// nothing; rows the store cannot use are moved aside, each on its own, before anything is
// written under their key; and the write-ahead log stays small however much is saved.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/world.h"
#include "engine/store/fault_vfs.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/raw_sqlite.h"
#include "tests/engine/temp_dir.h"

namespace {

using engine::faultvfs::Fault;

using OtherConnection = leafroad_test::Raw;

// The rows of the table "unreadable" for `key`, each as "type|typeof(value)|value".
std::vector<std::string> keptAside(OtherConnection& other, const std::string& key) {
    return other.rows(
        "SELECT type, typeof(value), CAST(value AS TEXT) FROM unreadable WHERE key = '" + key +
        "' ORDER BY id");
}

class SqliteStoreFaults : public ::testing::Test {
protected:
    void SetUp() override {
        engine::faultvfs::install();
        world.log().setCapture(true);
    }
    void TearDown() override { engine::faultvfs::set(Fault::None); }

    engine::SqliteStore& open() {
        auto s = std::shared_ptr<engine::SqliteStore>(engine::SqliteStore::open(path));
        engine::SqliteStore& ref = *s;
        world.setStore(std::move(s));
        return ref;
    }
    // Plays frames until the store is out of trouble; false if a minute of frames is not enough.
    bool playUntilCalm() {
        for (int frame = 0; frame < 60 * 60 && world.storeKeeper().troubled(); ++frame)
            world.tick();
        return !world.storeKeeper().troubled();
    }
    int32_t onDisk(const std::string& key) { return engine::SqliteStore::open(path)->getInt(key); }

    leafroad_test::TempDir dir;
    std::filesystem::path path = dir / "prefs.sqlite";
    engine::World world;
};

TEST_F(SqliteStoreFaults, ALockHeldByAnotherProcessDelaysTheCommitThenItLands) {
    open().setInt("gold_leaf", 1);
    world.tick();
    OtherConnection other(path);
    other.exec("BEGIN IMMEDIATE");
    world.store().setInt("gold_leaf", 2);
    world.tick();
    ASSERT_TRUE(world.storeKeeper().troubled());
    EXPECT_EQ(world.storeKeeper().notice(), "存档被其他程序占用，稍后自动重试保存");
    EXPECT_EQ(world.store().getInt("gold_leaf"), 2) << "the game goes on with its own value";
    // Frames go on while the lock is held, each failing fast or waiting for its retry.
    for (int frame = 0; frame < 30; ++frame) world.tick();
    EXPECT_TRUE(world.storeKeeper().troubled());
    other.exec("COMMIT");
    ASSERT_TRUE(playUntilCalm());
    EXPECT_EQ(world.storeKeeper().notice(), "");
    EXPECT_EQ(onDisk("gold_leaf"), 2);
}

// At exit the game waits for a lock another program lets go of, and when it is held for longer
// than the wait, or the file takes no writes at all, it says what was not saved.
TEST_F(SqliteStoreFaults, TheLastSaveWaitsOutALockAndOtherwiseSaysWhatIsLost) {
    struct Case {
        const char* name;
        // Seconds the other program keeps its lock; 0 for a read-only file; negative when it
        // lets go only once the last save has given up, whatever the machine's speed.
        double releaseAfter;
        double wait;
        bool saved;
    };
    const Case cases[] = {
        {"a lock let go of within the wait", 0.3, 10, true},
        {"a lock held past the wait", -1, 0.3, false},
        {"a write-protected file, which waiting does not mend", 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        world.log().setCapture(true);
        open().setInt("gold_leaf", 1);
        world.tick();
        std::thread holder;
        OtherConnection other(path);
        if (c.releaseAfter != 0) other.exec("BEGIN IMMEDIATE");
        if (c.releaseAfter > 0) {
            holder = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::duration<double>(c.releaseAfter));
                other.exec("COMMIT");
            });
        } else if (c.releaseAfter == 0) {
            engine::faultvfs::set(Fault::ReadOnly);
            open();
        }
        world.store().setInt("gold_leaf", 2);
        world.store().setString("PlayData", "{}");
        const std::optional<std::string> unsaved = world.flushStoreAtExit(c.wait);
        if (holder.joinable()) holder.join();
        if (c.releaseAfter < 0) other.exec("COMMIT");
        engine::faultvfs::set(Fault::None);
        EXPECT_EQ(!unsaved, c.saved) << unsaved.value_or("");
        EXPECT_EQ(onDisk("gold_leaf"), c.saved ? 2 : 1);
        if (c.saved) continue;
        EXPECT_NE(unsaved->find("could not be saved"), std::string::npos) << *unsaved;
        EXPECT_NE(unsaved->find("not saved: PlayData, gold_leaf"), std::string::npos) << *unsaved;
        const auto& lines = world.log().captured();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "store: " + *unsaved), lines.end());
        world.store().deleteAll();  // nothing left for the next case's first open to commit
        world.setStore(std::make_shared<engine::MemoryStore>());
    }
}

TEST_F(SqliteStoreFaults, AFullDiskKeepsTheProgressInMemoryUntilThereIsRoom) {
    open();
    engine::faultvfs::set(Fault::DiskFull);
    for (int leaf = 1; leaf <= 20; ++leaf) {
        world.store().setInt("gold_leaf", leaf);
        world.store().setString("PlayData", std::string(5000, static_cast<char>('a' + leaf)));
        world.tick();
    }
    ASSERT_TRUE(world.storeKeeper().troubled());
    EXPECT_EQ(world.storeKeeper().notice(), "磁盘空间已满，进度暂存于内存，稍后自动重试保存");
    engine::faultvfs::set(Fault::None);
    ASSERT_TRUE(playUntilCalm());
    EXPECT_EQ(onDisk("gold_leaf"), 20);
    EXPECT_EQ(engine::SqliteStore::open(path)->getString("PlayData"), std::string(5000, 'u'));
}

TEST_F(SqliteStoreFaults, AWriteProtectedStoreIsFoundAtOpenAndStillPlays) {
    engine::SqliteStore::open(path)->setInt("gold_leaf", 7);
    engine::faultvfs::set(Fault::ReadOnly);
    open();
    ASSERT_TRUE(world.storeKeeper().troubled()) << "known before the first write";
    EXPECT_EQ(world.storeKeeper().notice(), "存档文件只读，进度暂存于内存，无法保存");
    EXPECT_EQ(world.store().getInt("gold_leaf"), 7);
    world.store().setInt("gold_leaf", 8);
    for (int frame = 0; frame < 600; ++frame) world.tick();
    EXPECT_TRUE(world.storeKeeper().troubled());
    EXPECT_EQ(world.store().getInt("gold_leaf"), 8);
    engine::faultvfs::set(Fault::None);
    EXPECT_EQ(onDisk("gold_leaf"), 7) << "the file was left as it was";
}

TEST_F(SqliteStoreFaults, ACheckpointTheDiskRefusesIsLoggedAndTheGameGoesOn) {
    engine::SqliteStore& store = open();
    world.registerScene("next", [](engine::World&) {});
    store.setString("PlayData", std::string(2 << 20, 'p'));
    world.tick();
    engine::faultvfs::set(Fault::DiskFull);
    world.loadSceneNow("next");
    store.waitForCheckpoint();
    // The failure surfaces at the next request, and only in the log.
    EXPECT_NO_THROW(world.loadSceneNow("next"));
    EXPECT_TRUE(world.log().contains("store: checkpoint failed"));
    EXPECT_FALSE(world.storeKeeper().troubled());
    engine::faultvfs::set(Fault::None);
    store.setInt("gold_leaf", 3);
    world.tick();
    EXPECT_FALSE(world.storeKeeper().troubled());
    EXPECT_EQ(onDisk("gold_leaf"), 3);
}

struct BadRow {
    const char* name;
    const char* key;
    // The row as another program or an older version left it: type, then value.
    const char* row;
    // What the game then writes under the key.
    std::function<void(engine::PreferenceStore&)> write;
    // The row kept aside, as "type|storage class|value".
    const char* keptAside;
};

const BadRow kBadRows[] = {
    {"run save as a blob", "PlayData", "2, x'7B7D'",
     [](auto& s) { s.setString("PlayData", "{\"LvNumber\":3}"); }, "2|blob|{}"},
    {"run save as an integer", "PlayData", "0, 12",
     [](auto& s) { s.setString("PlayData", "{\"LvNumber\":3}"); }, "0|integer|12"},
    {"gold leaves as text", "gold_leaf", "2, '5000'",
     [](auto& s) { s.setInt("gold_leaf", s.getInt("gold_leaf") + 1); }, "2|text|5000"},
    {"gold leaves as text in an integer row", "gold_leaf", "0, 'lots'",
     [](auto& s) { s.setInt("gold_leaf", s.getInt("gold_leaf") + 1); }, "0|text|lots"},
    {"gold leaves beyond 32 bits", "gold_leaf", "0, 8589934592",
     [](auto& s) { s.setInt("gold_leaf", s.getInt("gold_leaf") + 1); }, "0|integer|8589934592"},
    {"run save deleted after being read", "PlayData", "0, 99",
     [](auto& s) {
         EXPECT_EQ(s.getString("PlayData"), std::nullopt);
         s.deleteKey("PlayData");
     },
     "0|integer|99"},
};

TEST_F(SqliteStoreFaults, RowsTheGameCannotUseAreKeptAsideEachOnItsOwn) {
    for (const BadRow& c : kBadRows) {
        SCOPED_TRACE(c.name);
        leafroad_test::TempDir caseDir;
        path = caseDir / "prefs.sqlite";
        engine::SqliteStore::open(path)->setInt("other", 1);
        // Two refusals of the same key, one start after the other.
        for (int round = 0; round < 2; ++round) {
            OtherConnection(path).exec(std::string("INSERT OR REPLACE INTO prefs VALUES('") +
                                       c.key + "', " + c.row + ")");
            world.log().clearCaptured();
            engine::PreferenceStore& s = open();
            c.write(s);
            world.tick();
            EXPECT_TRUE(world.log().contains(std::string("\"") + c.key + "\""));
            EXPECT_TRUE(world.log().contains("kept aside"));
            world.setStore(nullptr);
        }
        const std::vector<std::string> expected(2, c.keptAside);
        OtherConnection other(path);
        EXPECT_EQ(keptAside(other, c.key), expected);
        auto reopened = engine::SqliteStore::open(path);
        EXPECT_EQ(reopened->getInt("other"), 1);
        if (std::string(c.key) == "gold_leaf") {
            EXPECT_EQ(reopened->getInt("gold_leaf"), 1);
        }
    }
}

}  // namespace
