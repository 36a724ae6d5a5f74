// The run ended from the settings menu on the real run scene: the settlement page shows the
// message and the leaves, and its button leads back to the title.
#include <gtest/gtest.h>

#include <string>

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
    ASSERT_TRUE(pointer.click("Canvas/menu/settings/endrun"));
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

}  // namespace
}  // namespace leafroad_test
