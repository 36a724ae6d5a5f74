// The summary a run without a window ends with, read from the real run scene as it is played:
// the kills are the units that died, and the ending is what the player would see.
#include <gtest/gtest.h>

#include <string>

#include "content/run/run_summary.h"
#include "engine/ui/pointer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

int deathsLogged(engine::World& w) {
    int n = 0;
    for (const std::string& line : w.log().captured()) n += line == "dead" ? 1 : 0;
    return n;
}

TEST(RunSummary, CountsTheFelledAndSaysHowTheRunStands) {
    RunSceneWorld scene;
    scene.load();
    EXPECT_EQ(content::summarizeRun(scene.world).ending, "not begun");

    // The first levels fought out by the fights themselves, up to the first shop.
    scene.run().startgame = true;
    for (int i = 0; i < 5 * 60 * 60 && !scene.shopShown(); ++i) scene.world.tick();
    ASSERT_TRUE(scene.shopShown());
    content::RunSummary s = content::summarizeRun(scene.world);
    EXPECT_TRUE(s.inRun);
    EXPECT_EQ(s.ending, "still playing, in the shop");
    EXPECT_GT(s.kills, 0);
    EXPECT_EQ(s.kills, deathsLogged(scene.world));
    EXPECT_EQ(s.level, scene.hero().parameter.lv);

    ASSERT_TRUE(engine::UiPointer(scene.world).click("Canvas/shoppage/leave"));
    for (int i = 0; i < 60; ++i) scene.world.tick();
    leaf::playerParameter& p = scene.hero().parameter;
    p.health = 1;
    p.reply = p.miss = 0;
    for (int i = 0; i < 3 * 60 * 60 && p.health > 0; ++i) scene.world.tick();
    EXPECT_EQ(content::summarizeRun(scene.world).ending, "the hero died");
}

TEST(RunSummary, ARunEndedFromTheMenuSaysSo) {
    RunSceneWorld scene;
    scene.load();
    scene.run().startgame = true;
    engine::UiPointer pointer(scene.world);
    for (const char* press :
         {"Canvas/menuButton", "Canvas/menu/settings/endrun", "Canvas/menu/endconfirm/panel/yes"}) {
        ASSERT_TRUE(pointer.click(press)) << press;
        scene.world.tick();
    }
    EXPECT_EQ(content::summarizeRun(scene.world).ending, "ended from the menu");
}

}  // namespace
}  // namespace leafroad_test
