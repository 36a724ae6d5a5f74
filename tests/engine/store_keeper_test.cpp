// The world rides out store faults: failed commits are retried with a growing wait while the
// writes wait in memory, the keeper holds the notice only while the trouble lasts, and neither
// a failed commit nor a failed checkpoint escapes the frame.
#include "engine/store/store_keeper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "tests/engine/failing_store.h"

namespace {

using engine::StoreFault;
using leafroad_test::FailingStore;

class StoreKeeperTest : public ::testing::Test {
protected:
    StoreKeeperTest() {
        world.setStore(store);
        world.log().setCapture(true);
    }
    const engine::StoreKeeper& keeper() { return world.storeKeeper(); }

    std::shared_ptr<FailingStore> store = std::make_shared<FailingStore>();
    engine::World world;
};

struct Trouble {
    const char* name;
    StoreFault fault;
    int failures;
    const char* notice;
};

const Trouble kTroubles[] = {
    {"disk full once", StoreFault::Full, 1, "磁盘空间已满，进度暂存于内存，稍后自动重试保存"},
    {"locked a while", StoreFault::Busy, 4, "存档被其他程序占用，稍后自动重试保存"},
    {"read-only for long", StoreFault::ReadOnly, 12, "存档文件只读，进度暂存于内存，无法保存"},
    {"anything else", StoreFault::Other, 3, "存档暂时无法写入，进度暂存于内存，稍后自动重试保存"},
};

TEST_F(StoreKeeperTest, FailedCommitsAreRetriedUntilOneLandsAndNothingIsLost) {
    for (const Trouble& t : kTroubles) {
        SCOPED_TRACE(t.name);
        world.log().clearCaptured();
        store->failNext(t.failures, t.fault);
        store->setInt("coins", 1);
        world.tick();
        EXPECT_TRUE(keeper().troubled());
        EXPECT_EQ(keeper().notice(), t.notice);

        // Writes made while the store is in trouble join the ones waiting.
        int attemptsBefore = store->attempts();
        std::vector<int> attemptFrames;
        for (int frame = 1; frame < 60 * 120 && keeper().troubled(); ++frame) {
            store->setInt("coins", frame + 1);
            store->setString("frame " + std::to_string(frame % 3), t.name);
            world.tick();
            if (store->attempts() != attemptsBefore) attemptFrames.push_back(frame);
            attemptsBefore = store->attempts();
            if (keeper().troubled()) {
                EXPECT_EQ(keeper().notice(), t.notice);
            }
        }
        ASSERT_FALSE(keeper().troubled()) << "still failing after two minutes";
        EXPECT_EQ(keeper().notice(), "");
        ASSERT_EQ(static_cast<int>(attemptFrames.size()), t.failures) << "one try per wait";
        // Each wait is at least as long as the one before.
        for (size_t i = 2; i < attemptFrames.size(); ++i)
            EXPECT_GE(attemptFrames[i] - attemptFrames[i - 1],
                      attemptFrames[i - 1] - attemptFrames[i - 2]);

        EXPECT_FALSE(store->dirty());
        const int lastFrame = attemptFrames.empty() ? 0 : attemptFrames.back();
        EXPECT_EQ(std::get<int32_t>(store->disk().at("coins")), lastFrame + 1);
        for (int k = 0; k < 3 && lastFrame >= 3; ++k)
            EXPECT_EQ(std::get<std::string>(store->disk().at("frame " + std::to_string(k))),
                      t.name);
        EXPECT_TRUE(world.log().contains("store: commit failed, progress kept in memory"));
        EXPECT_TRUE(
            world.log().contains("store: commit succeeded after " + std::to_string(t.failures)));
    }
}

TEST_F(StoreKeeperTest, AStoreFoundUnwritableAtOpenShowsTheNoticeBeforeAnyWrite) {
    store->failNext(2, StoreFault::ReadOnly);
    world.setStore(store);
    EXPECT_TRUE(keeper().troubled());
    EXPECT_EQ(keeper().notice(), "存档文件只读，进度暂存于内存，无法保存");
    // Once the probes stop failing, the notice goes without a single write.
    for (int frame = 0; frame < 60 * 10 && keeper().troubled(); ++frame) world.tick();
    EXPECT_FALSE(keeper().troubled());
    EXPECT_TRUE(store->disk().empty());
}

TEST_F(StoreKeeperTest, FlushesAndCheckpointsThatFailStayInsideTheFrame) {
    store->failCheckpoints();
    world.registerScene("empty", [](engine::World&) {});
    EXPECT_NO_THROW(world.loadSceneNow("empty"));
    EXPECT_TRUE(world.log().contains("store: checkpoint failed"));
    EXPECT_FALSE(keeper().troubled()) << "a checkpoint is not a commit";

    store->failNext(1);
    store->setInt("leaf", 5);
    EXPECT_NO_THROW(world.flushStore());
    EXPECT_TRUE(keeper().troubled());
    EXPECT_TRUE(store->disk().empty());
    // An explicit flush tries again at once rather than waiting for the retry.
    world.flushStore();
    EXPECT_FALSE(keeper().troubled());
    EXPECT_EQ(std::get<int32_t>(store->disk().at("leaf")), 5);
}

}  // namespace
