// A store file that could not be opened at the start: the game plays from memory with the
// notice, the file is tried again on later frames, and once it opens the session's changes join
// the file's values by their keys' rules (a balance adds up), and later changes go to the file.
// The rules of the game's own keys are tested in tests/game/store_away_merge_test.cpp.
#include "engine/store/reopening_store.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/temp_dir.h"

namespace {

struct Case {
    const char* name;
    bool fileHasLeaves;       // the file, once it opens, already holds 5000 leaves
    int32_t leavesAfterward;  // what the game and the disk then hold
};

const Case kCases[] = {
    {"no file yet", false, 10},
    {"a file that could not be read", true, 5010},
};

TEST(ReopeningStore, PlaysFromMemoryUntilTheFileOpensThenJoinsTheSessionsChanges) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        leafroad_test::TempDir dir;
        const auto path = dir / "prefs.sqlite";
        if (c.fileHasLeaves) engine::SqliteStore::open(path)->setInt("gold_leaf", 5000);
        int refusals = 3;
        auto open = [&]() -> std::unique_ptr<engine::CachedStore> {
            if (refusals-- > 0)
                throw engine::StoreError("cannot open: disk is full", engine::StoreFault::Full);
            return engine::SqliteStore::open(path);
        };
        engine::World world;
        world.log().setCapture(true);
        auto rules = [](std::string_view key) {
            return key == "gold_leaf" ? engine::AwayMerge::Add : engine::AwayMerge::Guarded;
        };
        world.setStore(std::make_shared<engine::ReopeningStore>(
            open, engine::StoreError("cannot open: disk is full", engine::StoreFault::Full),
            rules));
        ASSERT_TRUE(world.storeKeeper().troubled());
        EXPECT_EQ(world.storeKeeper().notice(), "磁盘空间已满，进度暂存于内存，稍后自动重试保存");

        world.store().setInt("gold_leaf", 10);
        world.store().setInt("trouble", 3);
        for (int frame = 0; frame < 60 * 60 && world.storeKeeper().troubled(); ++frame)
            world.tick();
        ASSERT_FALSE(world.storeKeeper().troubled());
        EXPECT_EQ(world.store().getInt("gold_leaf"), c.leavesAfterward);

        world.store().setInt("skin", 2);
        world.tick();
        auto disk = engine::SqliteStore::open(path);
        EXPECT_EQ(disk->getInt("gold_leaf"), c.leavesAfterward);
        EXPECT_EQ(disk->getInt("trouble"), 3) << "the session's values for keys the file lacked";
        EXPECT_EQ(disk->getInt("skin"), 2) << "changes after the open go to the file";
    }
}

}  // namespace
