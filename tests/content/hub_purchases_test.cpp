// The built-in player between runs: from the title through the real hub, where it spends its
// gold leaves on a talent page named as the hub names it, and on into a new run.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/player/hub_purchases.h"
#include "content/player/player_policy.h"
#include "content/run/run_scene.h"
#include "content/run/ui_parts.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/data/pref_keys.h"

namespace leafroad_test {
namespace {

constexpr int kTalents = content::kHubTalents;

// A talent page with the hub's names: talent n costs 10 × n leaves a level, up to `cap` levels.
void addTalentPage(engine::World& world, int32_t cap) {
    engine::GameObject* canvas = world.find(content::kHubCanvas);
    ASSERT_NE(canvas, nullptr);
    engine::GameObject& page = content::uiPage(world, *canvas, "tianfu");
    content::textButton(world, page, "back", content::fromTopLeft(10, 10, 100, 50), "button",
                        "返回", [&page] { page.setActive(false); });
    engine::GameObject& window =
        content::uiObject(world, page, "window", content::fromTopLeft(0, 100, 540, 860));
    for (int n = 1; n <= kTalents; ++n) {
        engine::GameObject& row = content::uiObject(world, window, "talent" + std::to_string(n),
                                                    content::fromTopLeft(0, 90.0f * n, 540, 80));
        content::textButton(world, row, "up", content::fromTopLeft(400, 10, 120, 60), "button",
                            "升级", [&world, n, cap] {
                                engine::PreferenceStore& store = world.store();
                                const int64_t leaves = store.getInt(leaf::prefkey::gold_leaf);
                                const int64_t level = store.getInt(leaf::prefkey::tianfuLv(n));
                                if (level >= cap || leaves < 10 * n) return;
                                store.setInt(leaf::prefkey::gold_leaf, leaves - 10 * n);
                                store.setInt(leaf::prefkey::tianfuLv(n), level + 1);
                            });
    }
    content::textButton(world, *canvas, "talentsButton", content::fromTopLeft(16, 200, 120, 64),
                        "button", "天赋", [&page] { page.setActive(true); });
}

struct Visit {
    const char* what;
    bool page;
    int32_t cap;
    int64_t leaves;
    std::array<int64_t, kTalents> levels;
    int64_t left;
};

TEST(HubPurchases, SpendsTheLeavesOneLevelOfEachTalentInTurnAndStartsTheRun) {
    const Visit visits[] = {
        {"no talent page", false, 9, 100, {}, 100},
        {"nothing to spend", true, 9, 0, {}, 0},
        {"one turn, then the cheapest is too dear", true, 9, 100, {1, 1, 1, 1}, 0},
        {"the dear ones drop out, the cheap come round again",
         true,
         9,
         300,
         {3, 1, 1, 1, 1, 1, 1},
         0},
        {"all at their cap; the fame talent is never bought",
         true,
         1,
         1000,
         {1, 1, 1, 1, 1, 1, 1, 1, 0},
         640},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        engine::World world;
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(3));
        content::registerScenes(world);
        world.registerScene(content::kHubScene, [&v](engine::World& w) {
            content::buildHubScene(w);
            if (v.page) addTalentPage(w, v.cap);
        });
        world.store().setInt(leaf::prefkey::gold_leaf, v.leaves);
        const content::PlayerPolicy& player = content::startPlayerPolicy(world);
        world.loadSceneNow(content::kTitleScene);
        for (int i = 0; i < 600 && world.sceneName() != content::kRunScene; ++i) world.tick();
        ASSERT_EQ(world.sceneName(), content::kRunScene) << player.inputLog();
        // The page is left by its back button, as a person leaves it.
        EXPECT_EQ(player.inputLog().find("tianfu/back") != std::string::npos, v.page)
            << player.inputLog();
        for (int n = 1; n <= kTalents; ++n)
            EXPECT_EQ(world.store().getInt(leaf::prefkey::tianfuLv(n)),
                      v.levels[static_cast<size_t>(n - 1)])
                << "talent " << n;
        EXPECT_EQ(world.store().getInt(leaf::prefkey::gold_leaf), v.left);
    }
}

}  // namespace
}  // namespace leafroad_test
