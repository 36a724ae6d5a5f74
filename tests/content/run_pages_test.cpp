// The run scene's talent draw and shop pages, pressed through the pointer as a player presses
// them: the pick starts level 1, the redraw button needs an advert bridge and a view, and leaving
// the first shop resumes the run.
#include <gtest/gtest.h>

#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "engine/platform/platform.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "game/skills/rooltianfu.h"
#include "tests/content/run_scene_world.h"
#include "tests/game/services_ads_fixture.h"

namespace leafroad_test {
namespace {

constexpr const char* kTalentBox = "Canvas/tianfu/Talentbox";
constexpr const char* kRedraw = "Canvas/tianfu/Talentbox/UpdateButton";
constexpr const char* kCorner = "Canvas/tianfu/Talentshow";

class RunPages : public ::testing::Test {
protected:
    void SetUp() override { scene.load(); }

    leaf::rooltianfu& draw() {
        return *scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
    }
    engine::UiText& textOf(const char* path) {
        return *scene.world.findComponent<engine::UiText>(path);
    }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

TEST_F(RunPages, TheTalentPageShowsThreeOffersFromTheTable) {
    ASSERT_NE(scene.world.find(kTalentBox), nullptr);
    EXPECT_EQ(textOf("Canvas/tianfu/Talentbox/title").text, "选择天赋");
    for (int k = 1; k <= 3; ++k) {
        const std::string offer = std::string(kTalentBox) + "/skill" + std::to_string(k);
        const int32_t n = draw().arrays[static_cast<size_t>(k - 1)];
        SCOPED_TRACE(offer);
        EXPECT_EQ(scene.world.findComponent<engine::UiImage>(offer + "/icon")->sprite,
                  leaf::rooltianfu::iconOf(n));
        EXPECT_EQ(textOf((offer + "/name").c_str()).text, draw().man->dataArray[n - 1].itemName);
        EXPECT_FALSE(textOf((offer + "/index").c_str()).text.empty());
    }
    // Nothing below the page takes a click while the offers are shown.
    EXPECT_EQ(pointer.hitTest({270, 60}), scene.world.find(kTalentBox));
    EXPECT_EQ(scene.world.find(kRedraw), nullptr);
    EXPECT_EQ(scene.world.find(kCorner), nullptr);
}

TEST_F(RunPages, PickingATalentHidesTheOffersAndStartsLevelOne) {
    const int32_t n = draw().arrays[0];
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    EXPECT_EQ(scene.world.find(kTalentBox), nullptr);
    ASSERT_NE(scene.world.find(kCorner), nullptr);
    EXPECT_EQ(
        scene.world.findComponent<engine::UiImage>("Canvas/tianfu/Talentshow/TalentIcons")->sprite,
        leaf::rooltianfu::iconOf(n));
    EXPECT_EQ(textOf("Canvas/tianfu/Talentshow/Talentname").text,
              draw().man->dataArray[n - 1].itemName);
    scene.world.tick();
    EXPECT_EQ(scene.run().LvNumber, 2);
    EXPECT_EQ(scene.run().lv->text, "第1关");
    // The corner lets clicks through to what lies beside and below it.
    EXPECT_EQ(pointer.hitTest({160, 170}), nullptr);
}

// The start banner shows when level 1 begins and hands its place to the level label once its
// clip has played, instead of staying on screen for the whole run.
TEST_F(RunPages, TheStartBannerGivesWayToTheLevelLabel) {
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    scene.world.tick();
    ASSERT_NE(scene.world.find("Canvas/begingame"), nullptr);
    for (int i = 0; i < 3 * 60; ++i) scene.world.tick();
    EXPECT_EQ(scene.world.find("Canvas/begingame"), nullptr);
    EXPECT_NE(scene.world.find("Canvas/lv"), nullptr);
}

// A run started in the run scene itself, with no title before it, still pays for its redraw
// with a view: the new offers come with the view's end, never with the press.
TEST(RunPagesWithAdverts, TheRedrawButtonDrawsNewOffersOnlyForAView) {
    for (const bool completes : {true, false}) {
        SCOPED_TRACE(completes ? "a whole view" : "an unfinished view");
        engine::Platform platform;
        RunSceneWorld scene(&platform);
        InstantAds ads(scene.world);
        ads.completes = completes;
        ads.attach(platform);
        scene.load();
        engine::UiPointer pointer(scene.world);
        ASSERT_NE(scene.world.find(kRedraw), nullptr);
        EXPECT_EQ(scene.world.findComponent<engine::UiText>(kRedraw)->text, "换一批天赋");
        auto* draw = scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
        const auto before = draw->arrays;
        scene.world.random().script({12, 12, 12});
        ASSERT_TRUE(pointer.click(kRedraw));
        EXPECT_EQ(draw->arrays, before) << "the press alone draws nothing";
        EXPECT_EQ(ads.shows(), 1);
        scene.world.tick();
        EXPECT_EQ(draw->arrays, completes ? (std::array<int32_t, 3>{13, 12, 11}) : before);
        EXPECT_NE(scene.world.find(kTalentBox), nullptr);
        EXPECT_FALSE(scene.run().startgame);
    }
}

TEST_F(RunPages, LeavingTheFirstShopResumesTheRun) {
    ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
    scene.world.tick();
    ASSERT_TRUE(scene.playToShop(5, 20));
    EXPECT_TRUE(scene.run().pausegame);
    EXPECT_FALSE(scene.hero().parameter.move);
    EXPECT_EQ(textOf("Canvas/shoppage/title").text, "商店");
    EXPECT_EQ(textOf(content::kShopLeavePath).text, "离开商店");

    ASSERT_TRUE(pointer.click(content::kShopLeavePath));
    EXPECT_FALSE(scene.shopShown());
    EXPECT_FALSE(scene.run().pausegame);
    EXPECT_TRUE(scene.hero().parameter.move);
    EXPECT_TRUE(scene.store->hasKey(leaf::prefkey::PlayData));
    scene.world.tick();
    EXPECT_EQ(scene.run().LvNumber, 7);
    EXPECT_EQ(scene.run().lv->text, "第6关");
}

}  // namespace
}  // namespace leafroad_test
