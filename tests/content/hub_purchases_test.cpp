// The built-in player between runs: from the title through the real hub, where it spends its
// gold leaves on the hub's talent page, one level of each talent in turn, and on into a new run.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "content/home/title_scene.h"
#include "content/player/player_policy.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/data/pref_keys.h"
#include "game/home/talent_prices.h"

namespace leafroad_test {
namespace {

constexpr int kTalents = leaf::kTalentCount;
using Levels = std::array<int32_t, kTalents>;

struct Visit {
    const char* what;
    int32_t leaves;
    Levels before;
    Levels after;
    int32_t left;
};

// Prices from level 0 are 10 leaves (50 for talent 7) and double with each level.
TEST(HubPurchases, SpendsTheLeavesOneLevelOfEachTalentInTurnAndStartsTheRun) {
    const Visit visits[] = {
        {"nothing to spend", 0, {}, {}, 0},
        {"the dear ones drop out of the turn, the cheap come round again",
         100,
         {},
         {2, 1, 1, 1, 1, 1, 0, 1, 0},
         10},
        // Talent 1 stays below its cap, so the leaves are still wanted and the wheel is left be.
        {"a talent at its cap drops out; the fame talent is never bought",
         2000,
         {998, 1000, 1000, 1000, 1000, 1000, 49, 1000, 0},
         {999, 1000, 1000, 1000, 1000, 1000, 50, 1000, 0},
         0},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        engine::World world;
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(3));
        content::registerScenes(world);
        engine::PreferenceStore& store = world.store();
        store.setInt(leaf::prefkey::gold_leaf, v.leaves);
        for (int n = 1; n <= kTalents; ++n)
            store.setInt(leaf::prefkey::tianfuLv(n), v.before[static_cast<size_t>(n - 1)]);
        const content::PlayerPolicy& player = content::startPlayerPolicy(world);
        world.loadSceneNow(content::kTitleScene);
        for (int i = 0; i < 600 && world.sceneName() != content::kRunScene; ++i) world.tick();

        ASSERT_EQ(world.sceneName(), content::kRunScene) << player.inputLog();
        // The page is left by its back button, as a person leaves it.
        EXPECT_NE(player.inputLog().find("tianfu/back"), std::string::npos) << player.inputLog();
        for (int n = 1; n <= kTalents; ++n)
            EXPECT_EQ(store.getInt(leaf::prefkey::tianfuLv(n)), v.after[static_cast<size_t>(n - 1)])
                << "talent " << n;
        EXPECT_EQ(store.getInt(leaf::prefkey::gold_leaf), v.left);
    }
}

}  // namespace
}  // namespace leafroad_test
