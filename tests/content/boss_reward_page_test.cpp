// The boss chest of the real run scene: it drifts to the walking hero, the touch opens the boss
// reward page, and the player opens the chest and continues through the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "content/run/boss_reward_page.h"
#include "content/run/combat_kit.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/combat/playerFSM.h"
#include "game/run/gamecontrol.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

TEST(BossRewardScene, TheChestReachesTheHeroAndItsPagePaysAndLetsTheRunGoOn) {
    RunSceneWorld scene(nullptr, 7);
    scene.load();
    engine::World& world = scene.world;
    auto* run = world.findComponent<leaf::gamecontrol>("Main Camera");
    auto* hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
    ASSERT_NE(run, nullptr);
    ASSERT_NE(hero, nullptr);
    // As the boss's death leaves it, with its kill counted into the pending wave.
    run->nowempty = run->EmptyNum = 1;
    run->pausegame = true;
    world.instantiate(content::combatKit(world).bossChest, {1.5f, -2, 0});
    hero->parameter.move = true;

    engine::GameObject* page = nullptr;
    for (int i = 0; i < 60 * 30 && !page; ++i) {
        world.tick();
        page = world.find("Canvas/Bossresult");
    }
    ASSERT_NE(page, nullptr) << "the chest never reached the hero";
    EXPECT_FALSE(hero->parameter.move);
    EXPECT_TRUE(run->pausegame);

    engine::UiPointer pointer(world);
    const int32_t coins = run->coins;
    world.random().script({0});  // the coin prize
    ASSERT_TRUE(pointer.click(content::kBossOpenPath));
    world.tick();
    EXPECT_EQ(run->coins, coins + 800);
    ASSERT_TRUE(pointer.click(content::kBossGoPath));
    world.tick();
    EXPECT_EQ(world.find("Canvas/Bossresult"), nullptr);
    EXPECT_FALSE(run->pausegame);
    EXPECT_TRUE(hero->parameter.move);
    EXPECT_EQ(run->nowempty, 0);
}

}  // namespace
}  // namespace leafroad_test
