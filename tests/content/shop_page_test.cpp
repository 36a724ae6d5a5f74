// The shop's goods and the battle screen's skill bar in the real run scene, pressed through the
// pointer as a player presses them: a skill bought at the first shop costs its price and shows in
// the tool slots, coins that fall short open the window that says so, leaving saves the run, and
// the active skills rest after each use.
#include <gtest/gtest.h>

#include <string>

#include "content/run/shop_goods.h"
#include "content/run/shop_page.h"
#include "content/run/skill_bar.h"
#include "content/run/talent_page.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "game/run/PlayerSave.h"
#include "game/run/shopcontrol.h"
#include "game/skills/skillManager.h"
#include "tests/content/run_scene_world.h"
#include "tests/game/run_waves.h"

namespace leafroad_test {
namespace {

constexpr const char* kGoods = "Canvas/shoppage/goods";
constexpr const char* kFirstCard = "Canvas/shoppage/goods/skillbox1";

class ShopPage : public ::testing::Test {
protected:
    void SetUp() override {
        scene.load();
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        scene.world.tick();
    }

    leaf::skillManager& shop() { return *scene.run().shoppage->get<leaf::skillManager>(); }
    std::string textOf(const std::string& path) {
        return scene.world.findComponent<engine::UiText>(path)->text;
    }
    const leaf::SkillItem& offered(int k) {
        return scene.hero().skills[static_cast<size_t>(shop().arrays[k - 1] - 1)];
    }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

TEST_F(ShopPage, TheGoodsShowThreeSkillsWithPricesAndTheCoins) {
    ASSERT_TRUE(scene.playToShop(5, 20));
    scene.run().coins = 345;
    scene.world.tick();
    const std::string price = std::to_string(leaf::skillPrice(leaf::balanceOf(scene.world).skills,
                                                              scene.run().LvNumber)) +
                              "金币";
    for (int k = 1; k <= 3; ++k) {
        const std::string card = std::string(kGoods) + "/skillbox" + std::to_string(k);
        SCOPED_TRACE(card);
        const leaf::SkillItem& s = offered(k);
        EXPECT_EQ(scene.world.findComponent<engine::UiImage>(card + "/Image")->sprite,
                  s.itempicture);
        EXPECT_EQ(textOf(card + "/Text (Legacy)"), s.itemName);
        EXPECT_EQ(textOf(card + "/Text (Legacy) (1)"), s.iteminfo);
        EXPECT_EQ(textOf(card + "/price"), price);
        EXPECT_EQ(textOf(card + "/buy"), "购买");
    }
    EXPECT_EQ(textOf(std::string(kGoods) + "/coins"), "金币：345");
    EXPECT_EQ(textOf(content::kRedrawPath), "刷新 200金币");
    // The page covers the battle screen's buttons while it is open.
    EXPECT_FALSE(pointer.click(content::kFirstSkillButtonPath));
}

TEST_F(ShopPage, BuyingASkillPaysForItAndShowsItInTheToolSlots) {
    ASSERT_TRUE(scene.playToShop(5, 20));
    scene.run().coins = 500;
    const leaf::SkillItem bought = offered(1);
    const int32_t price =
        leaf::skillPrice(leaf::balanceOf(scene.world).skills, scene.run().LvNumber);

    ASSERT_TRUE(pointer.click(content::kFirstBuyPath));
    EXPECT_EQ(scene.run().coins, 500 - price);
    EXPECT_EQ(scene.world.find(kFirstCard), nullptr);
    engine::GameObject* slot = scene.world.find(content::kFirstToolSlotPath);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->findChild("Image")->get<engine::UiImage>()->sprite, bought.itempicture);
    EXPECT_EQ(slot->findChild("1/Text (Legacy)")->get<engine::UiText>()->text, bought.itemName);
    EXPECT_EQ(scene.hero().skills[bought.itemId].skillLV, 1);

    ASSERT_TRUE(pointer.click(content::kShopLeavePath));
    EXPECT_FALSE(scene.shopShown());
    EXPECT_TRUE(scene.hero().parameter.move);
    EXPECT_FALSE(scene.run().pausegame);
    const auto saved = leaf::readRunSave(*scene.store, scene.world.log());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 500 - price);
    EXPECT_EQ(saved->skills[bought.itemId].skillLV, 1);

    // Back on the road the slot opens its card when pressed, again when pressed again, closes it
    // when the pointer goes elsewhere, and opens it on hover alone.
    const std::string card = std::string(content::kFirstToolSlotPath) + "/1";
    ASSERT_TRUE(pointer.click(content::kFirstToolSlotPath));
    EXPECT_NE(scene.world.find(card), nullptr);
    ASSERT_TRUE(pointer.click(content::kFirstToolSlotPath));
    EXPECT_NE(scene.world.find(card), nullptr) << "a press never closes it";
    const engine::CanvasPoint over =
        engine::layoutOf(*scene.world.find(content::kFirstToolSlotPath)).centre();
    pointer.move({270, 120});
    EXPECT_EQ(scene.world.find(card), nullptr);
    pointer.move(over);
    EXPECT_NE(scene.world.find(card), nullptr);
    pointer.leave();
    EXPECT_EQ(scene.world.find(card), nullptr);
}

// The stall may have walked past before the player leaves: the leave button must still save and
// resume the run rather than leave it paused with the page gone.
TEST_F(ShopPage, LeavingAfterTheStallHasGoneStillResumesTheRun) {
    ASSERT_TRUE(scene.playToShop(5, 20));
    scene.run().coins = 123;
    scene.world.forEachObject([&](engine::GameObject& o) {
        if (o.get<leaf::shopcontrol>()) scene.world.destroy(o);
    });
    scene.world.tick();

    ASSERT_TRUE(pointer.click(content::kShopLeavePath));
    EXPECT_FALSE(scene.shopShown());
    EXPECT_TRUE(scene.hero().parameter.move);
    EXPECT_FALSE(scene.run().pausegame);
    const auto saved = leaf::readRunSave(*scene.store, scene.world.log());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 123);
}

TEST_F(ShopPage, CoinsShortOfThePriceOpenAWindowThatCloses) {
    ASSERT_TRUE(scene.playToShop(5, 20));
    scene.run().coins = 10;
    ASSERT_TRUE(pointer.click(content::kFirstBuyPath));
    EXPECT_EQ(scene.run().coins, 10);
    EXPECT_NE(scene.world.find(kFirstCard), nullptr);
    ASSERT_NE(scene.world.find(content::kShortOfCoinsPath), nullptr);
    EXPECT_EQ(textOf(std::string(content::kShortOfCoinsPath) + "/panel/title"), "金币不足");
    // The window is in the way of the goods until it is closed.
    EXPECT_FALSE(pointer.click(content::kRedrawPath));
    ASSERT_TRUE(pointer.click(std::string(content::kShortOfCoinsPath) + "/panel/noAds"));
    EXPECT_EQ(scene.world.find(content::kShortOfCoinsPath), nullptr);
}

TEST_F(ShopPage, TheRedrawButtonDrawsNewOffersForItsPrice) {
    ASSERT_TRUE(scene.playToShop(5, 20));
    scene.run().coins = 250;
    scene.world.random().script({0, 0, 0});
    ASSERT_TRUE(pointer.click(content::kRedrawPath));
    EXPECT_EQ(scene.run().coins, 50);
    EXPECT_EQ(shop().arrays, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(textOf(std::string(kFirstCard) + "/Text (Legacy)"), scene.hero().skills[0].itemName);
}

TEST_F(ShopPage, AnActiveSkillRestsAfterUse) {
    const std::string look = "skill1(Clone)";
    ASSERT_TRUE(pointer.click(content::kFirstSkillButtonPath));
    EXPECT_EQ(countNamed(scene.world, look), 1);
    EXPECT_EQ(textOf(std::string(content::kFirstSkillButtonPath) + "/time"), "8");
    EXPECT_NE(scene.world.find(std::string(content::kFirstSkillButtonPath) + "/shade"), nullptr);
    // A resting button takes the press but starts nothing.
    EXPECT_TRUE(pointer.click(content::kFirstSkillButtonPath));
    EXPECT_EQ(countNamed(scene.world, look), 1);
    // The seconds left count down on the button, whole seconds rounded up.
    const std::string time = std::string(content::kFirstSkillButtonPath) + "/time";
    int ticked = 0;
    for (const auto& [at, shows] : {std::pair{90, "7"}, {150, "6"}, {330, "3"}}) {
        for (; ticked < at; ++ticked) scene.world.tick();
        EXPECT_EQ(textOf(time), shows) << at << " steps in";
    }

    for (; ticked < 8 * 60 + 1; ++ticked) scene.world.tick();
    EXPECT_EQ(scene.world.find(std::string(content::kFirstSkillButtonPath) + "/shade"), nullptr);
    ASSERT_TRUE(pointer.click(content::kFirstSkillButtonPath));
    EXPECT_EQ(countNamed(scene.world, look), 1);  // the first look has faded away
}

TEST_F(ShopPage, TheThirdAndFifthSkillsRaiseTheRunsFlags) {
    // The enemies answer the flags, and take them down, at their own next tick.
    ASSERT_TRUE(pointer.click("Canvas/skillbar/skill3"));
    EXPECT_TRUE(scene.run().skill3use);
    ASSERT_TRUE(pointer.click("Canvas/skillbar/skill5"));
    EXPECT_TRUE(scene.run().skill5use);
}

}  // namespace
}  // namespace leafroad_test
