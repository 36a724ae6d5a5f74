// The title, the hub and the run scene as built by content, played through the pointer: a new
// run from the title reaches the talent draw, a stored run continues where it was left, and the
// carry-over "save" stays one object however often the title is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/tuning/tuning.h"
#include "engine/json/writer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/run/PlayerSave.h"
#include "tests/content/hub_world.h"
#include "tests/content/run_scene_world.h"
#include "tests/game/run_waves.h"

namespace leafroad_test {
namespace {

class HubScene : public HubWorld {};

TEST_F(HubScene, ANewRunFromTheTitleReachesTheTalentDraw) {
    scene.store->setInt(leaf::prefkey::gold_leaf, 1234);
    openHub();
    engine::GameObject* balance = scene.world.find(content::kBalancePath);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->get<engine::UiText>()->text, "1234");
    EXPECT_EQ(scene.world.find(content::kContinuePath), nullptr) << "no stored run";

    press(std::string(content::kDifficultyPathHead) + "3");
    press(content::kNewRunPath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::trouble), 3);
    EXPECT_NE(scene.world.find("Canvas/tianfu"), nullptr);
    EXPECT_EQ(scene.run().LvNumber, 0);

    // The hero wears the hub's preview outfit, which is the run's own default.
    auto tuning = content::loadTuning(scene.world.resources());
    const auto* look = scene.world.find("3/UnitRoot/Root")->get<engine::CharacterUnit>();
    for (size_t i = 0; i < tuning->hero.cloth.size(); ++i)
        EXPECT_EQ(look->cloth[i], tuning->hero.cloth[i]) << "cloth " << i;
    EXPECT_EQ(look->hair[0], tuning->hero.hair);
    EXPECT_EQ(countNamed(scene.world, "save"), 1);
}

TEST_F(HubScene, ContinuingRestoresTheStoredRunWithoutTheTalentDraw) {
    leaf::SaveData stored;
    stored.LvNumber = 16;
    stored.player.lv = 15;
    stored.player.attack = 4321;
    stored.CequipData = leaf::makeEquipData();
    stored.skills = leaf::loadSkills(scene.world.resources())->dataArray;
    scene.store->setString(leaf::prefkey::PlayData, engine::json::toJson(stored));
    scene.store->setInt(leaf::prefkey::trouble, 2);

    openHub();
    press(content::kContinuePath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    EXPECT_EQ(scene.run().LvNumber, 16);
    EXPECT_EQ(scene.hero().parameter.attack, 4321);
    EXPECT_EQ(scene.world.find("Canvas/tianfu"), nullptr);
    EXPECT_EQ(scene.world.find("Canvas/Lv")->get<engine::UiText>()->text, "中转关卡");
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::trouble), 2);
}

// The difficulty buttons light the difficulty the last run was started at, and each note says
// what its difficulty does, the easy one included.
TEST_F(HubScene, TheDifficultyButtonsRememberTheLastChoice) {
    struct Case {
        int stored;  // 0: nothing stored yet
        int lit;
        const char* note;
    };
    const Case cases[] = {{0, 1, "敌人不减伤，结算金叶子 ×1"},
                          {3, 3, "敌人极耐打，结算金叶子 ×4"},
                          {2, 2, "敌人更耐打，结算金叶子 ×2"},
                          {9, 1, "敌人不减伤，结算金叶子 ×1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored != 0) scene.store->setInt(leaf::prefkey::trouble, c.stored);
        openHub();
        scene.world.tick();
        for (int d = 1; d <= 3; ++d) {
            const std::string path = std::string(content::kDifficultyPathHead) + std::to_string(d);
            EXPECT_EQ(scene.world.find(path)->get<engine::UiImage>()->sprite,
                      d == c.lit ? "button" : "button_grey")
                << path;
        }
        EXPECT_EQ(scene.world.find("Canvas (1)/panel/note")->get<engine::UiText>()->text, c.note);
    }
}

TEST_F(HubScene, TheTitleShownAgainKeepsTheOneSave) {
    openHub();
    leaf::save* first = leaf::save::GameManagerInstance(scene.world);
    ASSERT_NE(first, nullptr);
    first->petsnumber = 6;
    press(content::kHomePath);
    ASSERT_EQ(scene.world.sceneName(), content::kTitleScene);
    press(content::kStartButtonPath);
    ASSERT_EQ(scene.world.sceneName(), content::kHubScene);
    EXPECT_EQ(countNamed(scene.world, "save"), 1);
    EXPECT_EQ(countNamed(scene.world, "player"), 1);
    EXPECT_EQ(leaf::save::GameManagerInstance(scene.world), first);
    EXPECT_EQ(first->petsnumber, 6);
}

}  // namespace
}  // namespace leafroad_test
