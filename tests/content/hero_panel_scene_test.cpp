// The hero's panel in the real run scene, read through the warehouse page a player opens with the
// bag button: after the levels of a run, and after that run is continued in a fresh world, its
// stat rows and the level tag above the hero show the hero's own numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/run/shop_page.h"
#include "content/run/warehouse_page.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "game/combat/stat_format.h"
#include "tests/content/run_scene_world.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

using leaf::playerParameter;

struct Row {
    const char* name;
    std::string (*text)(const playerParameter&);
};

// The warehouse page's stat rows, in the order it lays them out.
const Row kRows[] = {
    {"level", [](const playerParameter& p) { return "等级：" + std::to_string(p.lv); }},
    {"attack", [](const playerParameter& p) { return "攻击：" + leaf::largeNumberText(p.attack); }},
    {"defence",
     [](const playerParameter& p) { return "防御：" + leaf::largeNumberText(p.Defensive); }},
    {"health",
     [](const playerParameter& p) { return "血量：" + leaf::largeNumberText(p.maxhealth); }},
    {"attack speed",
     [](const playerParameter& p) { return "攻速：" + std::to_string(p.attackspeed); }},
};

// Opens the warehouse page with the bag button and checks every row and the level tag against
// the hero's stats as they are.
void expectPanelShowsHero(RunSceneWorld& scene) {
    engine::UiPointer pointer(scene.world);
    ASSERT_TRUE(pointer.click(content::kWarehouseOpenPath));
    scene.world.tick();
    scene.world.tick();
    const playerParameter& p = scene.hero().parameter;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        SCOPED_TRACE(kRows[i].name);
        const engine::GameObject* row =
            scene.world.find("Canvas/equipment/window/herostats/stat" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->get<engine::UiText>()->text, kRows[i].text(p));
    }
    const engine::GameObject* tag = scene.hero().Lvshow.get();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->get<engine::WorldText>()->text, "LV" + std::to_string(p.lv));
}

TEST(HeroPanelScene, ShowsTheHeroAfterALevelUpAndAfterARestore) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    int32_t levelLeft = 0;
    {
        RunSceneWorld scene;
        scene.useStoreFile(file);
        ASSERT_TRUE(scene.startAndPlayToShop(5, 60));
        levelLeft = scene.hero().parameter.lv;
        ASSERT_GT(levelLeft, 1) << "the levels played raised the hero's level";
        {
            SCOPED_TRACE("after the levels of a new run");
            expectPanelShowsHero(scene);
        }
        engine::UiPointer pointer(scene.world);
        ASSERT_TRUE(pointer.click(std::string(content::kWarehouseWindowPath) + "/close"));
        ASSERT_TRUE(pointer.click(content::kShopLeavePath));  // saves
    }

    RunSceneWorld fresh;
    fresh.useStoreFile(file);
    fresh.loadContinued();
    ASSERT_EQ(fresh.hero().parameter.lv, levelLeft);
    SCOPED_TRACE("after the run is continued");
    expectPanelShowsHero(fresh);
}

}  // namespace
}  // namespace leafroad_test
