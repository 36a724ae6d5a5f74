// A store on a file system without the write-ahead log (a browser's): a rollback journal that
// leaves no file behind, every value back after a reopen, and one call to the copier for each
// commit that wrote, none for a frame that changed nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/sqlite_store.h"
#include "tests/engine/temp_dir.h"

namespace {

TEST(StoreFileSystem, WithoutTheLogTheFileAloneHoldsEveryCommit) {
    leafroad_test::TempDir dir;
    const auto path = dir / "prefs.sqlite";
    int copies = 0;
    engine::StoreFileSystem browser{false, [&copies] { ++copies; }};
    {
        auto store = engine::SqliteStore::open(path, browser);
        store->setInt("gold_leaf", 120);
        store->setString("nickname", "叶子");
        store->endFrame();
        EXPECT_EQ(copies, 1);
        store->endFrame();  // nothing changed
        EXPECT_EQ(copies, 1);
        store->setInt("gold_leaf", 80);
        store->flush();
        EXPECT_EQ(copies, 2);
        store->checkpoint();  // no log to fold
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite-wal"));
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite-shm"));
    }
    // The file alone, as the copier saw it after the last commit, holds everything.
    const auto copied = dir / "copied.sqlite";
    std::filesystem::copy_file(path, copied);
    auto again = engine::SqliteStore::open(copied, browser);
    EXPECT_EQ(again->getInt("gold_leaf"), 80);
    EXPECT_EQ(again->getString("nickname").value_or(""), "叶子");
}

}  // namespace
