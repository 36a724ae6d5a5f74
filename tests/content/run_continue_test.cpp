// A run left at its first shop and continued in a fresh world over the same store file, as the
// hub's continue button does it: the hero, the run's counters, the inventory, the skills and the
// red bird all come back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/run/shop_goods.h"
#include "content/run/shop_page.h"
#include "engine/ui/pointer.h"
#include "game/skills/skillManager.h"
#include "tests/content/run_scene_world.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

constexpr size_t kRedBirdSkill = 33;
constexpr const char* kRedBird = "B1 Red Sheet_0 Variant(Clone)";
constexpr const char* kOpenChestPage = "Canvas/shoppage/boxbuttons/openboxButton";
constexpr const char* kOpenTen = "Canvas/boxpage/boxcontrol/openButton";
constexpr const char* kCloseResults = "Canvas/boxpage/openresult/close";
constexpr const char* kCloseChestPage = "Canvas/boxpage/boxcontrol/openboxcloseButton";

// The run controller's level, talent flags and counters that a continued run carries on with.
struct Counter {
    const char* name;
    int32_t leaf::gamecontrol::*field;
};

#define LEAFROAD_COUNTER(f) \
    { #f, &leaf::gamecontrol::f }
const Counter kCounters[] = {
    LEAFROAD_COUNTER(LvNumber),      LEAFROAD_COUNTER(boxGod), LEAFROAD_COUNTER(Guarantee),
    LEAFROAD_COUNTER(GuaranteeBoxN), LEAFROAD_COUNTER(drop),   LEAFROAD_COUNTER(tennext),
    LEAFROAD_COUNTER(tenBoxN),       LEAFROAD_COUNTER(richT),  LEAFROAD_COUNTER(richTN),
    LEAFROAD_COUNTER(Invisible),     LEAFROAD_COUNTER(Thorns), LEAFROAD_COUNTER(Bats),
    LEAFROAD_COUNTER(Robust),        LEAFROAD_COUNTER(cool),   LEAFROAD_COUNTER(shoperaddblood),
    LEAFROAD_COUNTER(addmaxhp),      LEAFROAD_COUNTER(coins),
};
#undef LEAFROAD_COUNTER

// The run as it stood when the shop was left: what a continue must give back.
struct LeftRun {
    leaf::playerParameter hero;
    std::vector<int32_t> counters;  // in the order of kCounters
    leaf::allequipData inventory;
    std::vector<leaf::SkillItem> skills;
};

// Plays a new run to the first shop, buys a skill, gives the hero the red bird, opens ten chests
// and leaves the shop through the pointer.
LeftRun playAndLeave(const std::filesystem::path& file) {
    RunSceneWorld scene;
    scene.useStoreFile(file);
    EXPECT_TRUE(scene.startAndPlayToShop(5, 60));
    engine::UiPointer pointer(scene.world);

    leaf::gamecontrol& run = scene.run();
    leaf::playerFSM& hero = scene.hero();
    run.coins = 1000;
    auto& shop = *run.shoppage->get<leaf::skillManager>();
    const size_t bought = static_cast<size_t>(shop.arrays[0] - 1);
    const int32_t levelBefore = hero.skills[bought].skillLV;
    EXPECT_TRUE(pointer.click(content::kFirstBuyPath));
    EXPECT_EQ(hero.skills[bought].skillLV, levelBefore + 1);
    hero.skills[kRedBirdSkill].skillLV = 2;

    hero.parameter.boxnumber = 10;
    EXPECT_TRUE(pointer.click(kOpenChestPage));
    scene.world.tick();
    EXPECT_TRUE(pointer.click(kOpenTen));
    scene.world.tick();
    EXPECT_GT(run.CequipData.itemsNumber, 0) << "ten chests gave no piece with this seed";
    for (int i = 0; i < 120; ++i) scene.world.tick();  // the chest opens, the results show
    EXPECT_TRUE(pointer.click(kCloseResults));
    EXPECT_TRUE(pointer.click(kCloseChestPage));

    LeftRun left{hero.parameter, {}, run.CequipData, hero.skills};
    for (const Counter& c : kCounters) left.counters.push_back(run.*c.field);
    EXPECT_TRUE(pointer.click(content::kShopLeavePath));  // saves
    return left;
}

struct Stat {
    const char* name;
    int64_t leaf::playerParameter::*wide = nullptr;
    int32_t leaf::playerParameter::*narrow = nullptr;
};

const Stat kStats[] = {
    {"attack", &leaf::playerParameter::attack},
    {"Defensive", &leaf::playerParameter::Defensive},
    {"maxhealth", &leaf::playerParameter::maxhealth},
    {"lv", nullptr, &leaf::playerParameter::lv},
    {"attackspeed", nullptr, &leaf::playerParameter::attackspeed},
    {"miss", nullptr, &leaf::playerParameter::miss},
    {"vampire", nullptr, &leaf::playerParameter::vampire},
    {"execution", nullptr, &leaf::playerParameter::execution},
    {"callattackadd", nullptr, &leaf::playerParameter::callattackadd},
    {"reply", nullptr, &leaf::playerParameter::reply},
};

TEST(RunContinue, ARunLeftAtTheShopComesBackInAFreshWorld) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    const LeftRun left = playAndLeave(file);

    RunSceneWorld fresh;
    fresh.useStoreFile(file);
    fresh.loadContinued();

    const leaf::playerParameter& hero = fresh.hero().parameter;
    for (const Stat& s : kStats) {
        SCOPED_TRACE(s.name);
        if (s.wide)
            EXPECT_EQ(hero.*s.wide, left.hero.*s.wide);
        else
            EXPECT_EQ(hero.*s.narrow, left.hero.*s.narrow);
    }
    EXPECT_FLOAT_EQ(hero.mokang, left.hero.mokang);
    EXPECT_FLOAT_EQ(hero.damageFree, left.hero.damageFree);

    leaf::gamecontrol& run = fresh.run();
    for (size_t i = 0; i < std::size(kCounters); ++i)
        EXPECT_EQ(run.*kCounters[i].field, left.counters[i]) << kCounters[i].name;
    EXPECT_EQ(run.LvNumber, 6);
    EXPECT_EQ(run.test, 1);

    EXPECT_EQ(run.CequipData.itemsNumber, left.inventory.itemsNumber);
    EXPECT_EQ(run.CequipData.Warehouse[0], left.inventory.Warehouse[0]);
    EXPECT_FALSE(run.CequipData.Warehouse[0].itemName.empty());

    const std::vector<leaf::SkillItem>& skills = fresh.hero().skills;
    ASSERT_EQ(skills.size(), left.skills.size());
    for (size_t i = 0; i < skills.size(); ++i)
        EXPECT_EQ(skills[i].skillLV, left.skills[i].skillLV) << "skill " << i;

    EXPECT_NE(fresh.world.find(kRedBird), nullptr);
    EXPECT_EQ(fresh.world.find("Canvas/tianfu"), nullptr) << "no talent draw in a continued run";

    // The transit label stands where the start banner would, for as long, then gives way to the
    // level label.
    const engine::GameObject* transit = fresh.world.find("Canvas/Lv");
    ASSERT_NE(transit, nullptr);
    EXPECT_EQ(transit->get<engine::UiText>()->text, "中转关卡");
    for (int i = 0; i < 60 * 2 - 10; ++i) fresh.world.tick();
    EXPECT_NE(fresh.world.find("Canvas/Lv"), nullptr) << "shown for two seconds";
    for (int i = 0; i < 20; ++i) fresh.world.tick();
    EXPECT_EQ(fresh.world.find("Canvas/Lv"), nullptr) << "hidden after two seconds";
    EXPECT_NE(fresh.world.find("Canvas/lv"), nullptr) << "the level label takes its place";
}

}  // namespace
}  // namespace leafroad_test
