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

TEST_F(RunScene, ANewRunThroughTheFirstShopAndTheFirstBoss) {
    const leaf::playerParameter start = hero->parameter;
    run->startgame = true;  // as the talent pick does
    tick();
    ASSERT_TRUE(run->begingame->gameObject().activeSelf());

    for (int32_t label = 1; label <= 9; ++label) {
        SCOPED_TRACE("level " + std::to_string(label));
        const bool boss = label == 9;
        ASSERT_EQ(run->LvNumber, label + 1);
        EXPECT_EQ(run->lv->text, "第" + std::to_string(label) + "关");
        const int32_t wave = boss ? 1 : std::min(label, 10);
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
            EXPECT_EQ(e->parameter.attack, 10 * (label + 1) + 10);
            EXPECT_EQ(e->parameter.health, e->parameter.maxhealth);
        }
        const leaf::playerParameter& p = hero->parameter;
        EXPECT_EQ(p.lv, label);
        EXPECT_EQ(p.attack, start.attack + 10 * label);
        EXPECT_EQ(p.maxhealth, start.maxhealth + 100 * label);
        EXPECT_EQ(p.Defensive, start.Defensive + 2 * label);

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
