// The run ended from the settings menu on the real run scene: the end button asks once, naming
// the leaves the run would pay, and the settlement page then shows the message and the leaves,
// and its button leads back to the title; a run settled from level 101 on owns skin 3 from then
// on, whatever later runs settle at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/run/settings_panel.h"
#include "content/run/settlement_page.h"
#include "content/run/talent_page.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "tests/content/hub_actions.h"
#include "tests/content/run_scene_world.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

TEST(SettlementPage, EndingTheRunShowsThePageAndItsButtonLeadsOn) {
    RunSceneWorld scene;
    scene.load();
    engine::UiPointer pointer(scene.world);
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    scene.world.tick();
    scene.store->setString(leaf::prefkey::PlayData, "{}");

    ASSERT_TRUE(pointer.click("Canvas/menuButton"));
    scene.world.tick();
    ASSERT_TRUE(pointer.click(content::kEndRunPath));
    scene.world.tick();
    ASSERT_NE(scene.world.find(content::kEndQuestionPath), nullptr) << "the end button asks first";
    EXPECT_EQ(scene.world.find("Canvas/deadpage"), nullptr);
    ASSERT_TRUE(pointer.click(content::kEndCancelPath));
    scene.world.tick();
    EXPECT_EQ(scene.world.find(content::kEndQuestionPath), nullptr);
    EXPECT_NE(scene.world.find("Canvas/menu"), nullptr) << "cancelling goes back to the menu";
    EXPECT_EQ(scene.world.find("Canvas/deadpage"), nullptr);
    EXPECT_TRUE(scene.store->hasKey(leaf::prefkey::PlayData));

    ASSERT_TRUE(pointer.click(content::kEndRunPath));
    scene.world.tick();
    ASSERT_TRUE(pointer.click(content::kEndConfirmPath));
    scene.world.tick();
    EXPECT_EQ(scene.world.find("Canvas/menu"), nullptr);
    ASSERT_NE(scene.world.find("Canvas/deadpage"), nullptr);
    // The message names the level as the top bar shows it.
    EXPECT_EQ(scene.run().deadtext->text, "冒险者非常抱歉您的冒险失败了，\n您目前达到的关卡为" +
                                              scene.run().lv->text +
                                              ",期待您的再次冒险！\n本次你的关卡结算获得金叶子X0");
    EXPECT_EQ(scene.run().deadnumber->text, "X0");
    EXPECT_FALSE(scene.store->hasKey(leaf::prefkey::PlayData));

    auto* label = scene.world.findComponent<engine::UiText>(content::kSettlementButtonPath);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "返回首页");
    ASSERT_TRUE(pointer.click(content::kSettlementButtonPath));
    scene.world.tick();
    EXPECT_EQ(scene.world.sceneName(), "homepage");
    EXPECT_EQ(scene.world.time().timeScale, 1) << "the next scene does not start frozen";
}

TEST(SettlementPage, ARunSettledFromLevel101OnOwnsTheLevelSkinForGood) {
    struct Run {
        int32_t stored;  // the continued run settles at the next level
        bool owned;      // skin 3 afterwards
    };
    struct Case {
        const char* name;
        std::vector<Run> runs;
    };
    const Case cases[] = {
        {"settled at 100", {{99, false}}},
        {"settled at 101", {{100, true}}},
        {"a later run settles lower", {{150, true}, {44, true}}},
        {"below the paying levels", {{20, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (const Run& r : c.runs) {
            Game g(dir / "prefs.sqlite");
            storeRunAt(*g.store, g.world, r.stored);
            continueRun(g);
            g.endRun();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(g.store->getInt(leaf::prefkey::skinUnlocked(3)) == 1, r.owned)
                << "after the run stored at " << r.stored;
        }
    }
}

// The question names what the settlement would pay now; the settlement then pays exactly that.
TEST(SettlementPage, TheEndQuestionNamesTheLeavesTheRunWouldPay) {
    struct Case {
        int32_t LvNumber;
        int32_t trouble, talent7;
        const char* question;
        int32_t paid;
    };
    const Case cases[] = {
        {39, 3, 5, "确定结束本次冒险吗？\n现在结算可得金叶子X0\n（第39关起结算才有金叶子）", 0},
        {40, 1, 5, "确定结束本次冒险吗？\n现在结算可得金叶子X45", 45},
        {40, 3, 5, "确定结束本次冒险吗？\n现在结算可得金叶子X165", 165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LvNumber * 10 + c.trouble);
        RunSceneWorld scene;
        scene.store->setInt(leaf::prefkey::trouble, c.trouble);
        scene.store->setInt(leaf::prefkey::tianfuLv(7), c.talent7);
        scene.load();
        engine::UiPointer pointer(scene.world);
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        scene.world.tick();
        scene.run().LvNumber = c.LvNumber;
        ASSERT_TRUE(pointer.click("Canvas/menuButton"));
        ASSERT_TRUE(pointer.click(content::kEndRunPath));
        scene.world.tick();
        auto* question = scene.world.findComponent<engine::UiText>(content::kEndQuestionTextPath);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text, c.question);
        ASSERT_TRUE(pointer.click(content::kEndConfirmPath));
        scene.world.tick();
        EXPECT_EQ(scene.run().deadnumber->text, "X" + std::to_string(c.paid));
        EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), c.paid);
    }
}

}  // namespace
}  // namespace leafroad_test
