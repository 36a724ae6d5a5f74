// The real run scene played headless: a new run from the talent pick through the first shop
// stop and the first boss, with each wave ended the way its enemies' deaths end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/combat/playerFSM.h"
#include "game/run/gamecontrol.h"
#include "tests/game/run_waves.h"

namespace leafroad_test {
namespace {

class RunScene : public ::testing::Test {
protected:
    void SetUp() override {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.log().setCapture(true);
        world.setRandom(std::make_unique<engine::Random>(20240601));
        content::registerScenes(world);
        world.loadSceneNow(content::kRunScene);
        world.tick();
        run = world.findComponent<leaf::gamecontrol>("Main Camera");
        hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
        ASSERT_NE(run, nullptr);
        ASSERT_NE(hero, nullptr);
    }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.tick();
    }

    engine::World world;
    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
};

TEST_F(RunScene, WaitsForTheTalentPickWithAFreshInventory) {
    tick(30);
    EXPECT_EQ(run->LvNumber, 0);
    EXPECT_TRUE(roadUnits(world).empty());
    EXPECT_EQ(run->CequipData.Warehouse.size(), 2000u);
    EXPECT_EQ(hero->skills.size(), 41u);
    EXPECT_EQ(hero->parameter.health, hero->parameter.maxhealth);
    EXPECT_GT(hero->parameter.health, 0);
}

// What each of the first nine levels brings, as the level tables and the growth per level
// give it: the wave, an enemy's attack (level 9 sends the boss) and the hero's stats.
struct LevelRow {
    int32_t label, wave, enemyAttack;
    int64_t heroAttack, heroMaxHealth, heroDefence;
};
const LevelRow kFirstLevels[] = {
    {1, 1, 30, 160, 1100, 22}, {2, 2, 40, 170, 1200, 24},  {3, 3, 50, 180, 1300, 26},
    {4, 4, 60, 190, 1400, 28}, {5, 5, 70, 200, 1500, 30},  {6, 6, 80, 210, 1600, 32},
    {7, 7, 90, 220, 1700, 34}, {8, 8, 100, 230, 1800, 36}, {9, 1, 0, 240, 1900, 38},
};

TEST_F(RunScene, ANewRunThroughTheFirstShopAndTheFirstBoss) {
    run->startgame = true;  // as the talent pick does
    tick();
    ASSERT_TRUE(run->begingame->gameObject().activeSelf());

    for (const LevelRow& row : kFirstLevels) {
        const int32_t label = row.label;
        SCOPED_TRACE("level " + std::to_string(label));
        const bool boss = label == 9;
        ASSERT_EQ(run->LvNumber, label + 1);
        EXPECT_EQ(run->lv->text, "第" + std::to_string(label) + "关");
        const int32_t wave = row.wave;
        EXPECT_EQ(run->EmptyNum, wave);
        EXPECT_EQ(run->nowempty, wave);
        auto units = roadUnits(world);
        ASSERT_EQ(static_cast<int32_t>(units.size()), wave);
        if (boss) {
            const leaf::BossFSM* b = units.front()->get<leaf::BossFSM>();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->parameter.maxhealth, 8000);
            EXPECT_EQ(b->parameter.attack, 250);
        } else {
            const leaf::FSM* e = units.front()->findChild("UnitRoot")->get<leaf::FSM>();
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->parameter.attack, row.enemyAttack);
            EXPECT_EQ(e->parameter.health, e->parameter.maxhealth);
        }
        const leaf::playerParameter& p = hero->parameter;
        EXPECT_EQ(p.lv, label);
        EXPECT_EQ(p.attack, row.heroAttack);
        EXPECT_EQ(p.maxhealth, row.heroMaxHealth);
        EXPECT_EQ(p.Defensive, row.heroDefence);

        ASSERT_EQ(endWave(world, *run), wave);
        tick();
        if (label == 5) {
            EXPECT_TRUE(run->pausegame);
            EXPECT_EQ(countNamed(world, "shop(Clone)"), 1);
            EXPECT_EQ(countNamed(world, "shopPeople(Clone)"), 1);
            tick(60);
            EXPECT_EQ(run->LvNumber, 6);
            run->pausegame = false;  // as leaving the shop does
            tick();
            EXPECT_EQ(countNamed(world, "shop(Clone)"), 1);
        }
    }
    EXPECT_EQ(run->LvNumber, 11);
    EXPECT_EQ(roadUnits(world).size(), 10u);
    EXPECT_EQ(hero->parameter.health, hero->parameter.maxhealth);
}

}  // namespace
}  // namespace leafroad_test
