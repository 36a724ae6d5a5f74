// The run ended from the settings menu on the real run scene: the end button asks once, naming
// the leaves the run would pay, and the settlement page then shows the message and the leaves,
// and its button leads back to the title.
#include <gtest/gtest.h>

#include <string>

#include "content/run/settings_panel.h"
#include "content/run/settlement_page.h"
#include "content/run/talent_page.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "tests/content/run_scene_world.h"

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
