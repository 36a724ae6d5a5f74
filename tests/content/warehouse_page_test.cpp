// The warehouse page of the real run scene, played through the pointer as a player would: open
// it with the bag button, double-click a card to wear its piece and read the hero's stats change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/run/run_scene.h"
#include "content/run/talent_page.h"
#include "content/run/warehouse_page.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_format.h"
#include "game/data/inventory_add.h"
#include "game/loot/quality.h"
#include "game/run/gamecontrol.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr const char* kAttackLabel = "Canvas/equipment/window/herostats/stat1";

// Plays the run scene up to the point where the warehouse can be opened: SetUp loads the scene,
// finds the run and the hero, and takes the first offer. The scene world is a base class, so it
// exists before the pointer that is built on it. Tests put pieces straight into the run's bag,
// then act only through the pointer and tick before reading what the page shows.
class WarehouseScene : public ::testing::Test, public RunSceneWorld {
protected:
    void SetUp() override {
        load();
        tick(59);
        run = world.findComponent<leaf::gamecontrol>("Main Camera");
        hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
        // A fatal failure in SetUp keeps the test body from running, so the tests use run and hero
        // without checking them again.
        ASSERT_NE(run, nullptr);
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(pointer.click(content::kFirstOfferPath));
        tick();
    }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.tick();
    }

    std::string attackText() const {
        const engine::GameObject* label = world.find(kAttackLabel);
        // A missing label gives a text no stat can equal, so the comparison fails with a readable
        // message and nothing null is followed.
        return label ? label->get<engine::UiText>()->text : "(no label)";
    }

    engine::UiPointer pointer{world};
    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
};

TEST_F(WarehouseScene, DoubleClickingACardWearsItsPieceAndTheStatsShowIt) {
    leaf::Weaponsinfo sword;
    sword.itemName = "试炼之剑";
    sword.icon = "icon_sword_1";
    sword.type = leaf::Weaponstype::Weapons;
    sword.Quality = 3;
    sword.attack = 5000;
    // Other outcomes than Stored exist, and the card clicked below needs the piece to be in the
    // bag.
    ASSERT_EQ(leaf::addPiece(run->CequipData, sword, run->coins).outcome, leaf::AddOutcome::Stored);

    ASSERT_TRUE(pointer.click(content::kWarehouseOpenPath));
    tick(2);
    ASSERT_NE(world.find(content::kWarehouseWindowPath), nullptr);
    const int64_t before = hero->parameter.attack;
    EXPECT_EQ(attackText(), "攻击：" + leaf::largeNumberText(before));

    // The sword is the only piece in the bag, so its card is the first one.
    const std::string card = content::warehouseCardPath(0);
    ASSERT_TRUE(pointer.click(card));
    // Six frames apart, the two clicks still count as a double click, while the gap gives a single
    // click time to show that it wears nothing.
    tick(6);
    EXPECT_FALSE(run->CequipData.playerWea.weapons.has_value());  // one click only picks
    ASSERT_TRUE(pointer.click(card));
    tick(2);

    ASSERT_TRUE(run->CequipData.playerWea.weapons.has_value());
    EXPECT_EQ(run->CequipData.playerWea.weapons->itemName, "试炼之剑");
    // Wearing moves the piece out of the bag, so both counts fall back to zero.
    EXPECT_EQ(run->CequipData.itemsNumber, 0);
    EXPECT_EQ(run->CequipData.WeapitemsNumber, 0);
    // A lower bound: from 1000 the attack must reach at least 6000, and anything more that wearing
    // adds is accepted.
    EXPECT_GE(hero->parameter.attack, before + 5000);
    EXPECT_EQ(attackText(), "攻击：" + leaf::largeNumberText(hero->parameter.attack));
    // largeNumberText might print two different values alike, so this makes sure the player can
    // see the change.
    EXPECT_NE(attackText(), "攻击：" + leaf::largeNumberText(before));
    // The worn piece shows in the weapon slot.
    const engine::GameObject* slot = world.find("Canvas/equipment/window/slot0/Image");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->get<engine::UiImage>()->sprite, "icon_sword_1");
}

TEST_F(WarehouseScene, TheCloseButtonHidesThePage) {
    ASSERT_TRUE(pointer.click(content::kWarehouseOpenPath));
    tick();
    ASSERT_TRUE(pointer.click(std::string(content::kWarehouseWindowPath) + "/close"));
    tick();
    // The lookup is for the page's root, not just its window, so nothing of the page may be left
    // showing.
    EXPECT_EQ(world.find("Canvas/equipment"), nullptr);
}

}  // namespace
}  // namespace leafroad_test

namespace leafroad_test {
namespace {

// Recycling says on the hint line what it paid, and the piece's tooltip names its quality in
// its colour instead of the stored number.
TEST_F(WarehouseScene, RecyclingSaysWhatItPaidAndTooltipsNameTheQuality) {
    leaf::Weaponsinfo helmet;
    helmet.itemName = "旧头盔";
    helmet.icon = "icon_helmet_1";
    helmet.type = leaf::Weaponstype::Helmets;
    helmet.Quality = 1;
    // The stored text ends with the quality as a bare number. The tooltip takes that line out,
    // together with the line break before it, and shows it as a label of its own.
    helmet.iteminfos = "类型:头 等级3\r\n防御:12\r\n品质:1";
    // Two equal pieces, so the payment also shows that recycling takes every piece of the chosen
    // quality and not only the first.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(leaf::addPiece(run->CequipData, helmet, run->coins).outcome,
                  leaf::AddOutcome::Stored);
    ASSERT_TRUE(pointer.click(content::kWarehouseOpenPath));
    tick(2);

    const std::string window = content::kWarehouseWindowPath;
    // Pointing at the card brings its tooltip up.
    pointer.move(engine::layoutOf(*world.find(content::warehouseCardPath(0))).centre());
    // The tooltip follows the pointer on the next frame, not within move().
    tick();
    const engine::GameObject* quality = world.find(window + "/cardinfo0/quality");
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->get<engine::UiText>()->text, "品质:绿色");
    EXPECT_EQ(quality->get<engine::UiText>()->color, leaf::qualityColor(1));
    EXPECT_EQ(world.find(window + "/cardinfo0/shuxin")->get<engine::UiText>()->text,
              "类型:头 等级3\r\n防御:12");

    // Read after the pieces are added, because addPiece is handed the coins as well; the
    // difference is then the recycling alone.
    const int32_t coins = run->coins;
    // The quality is picked first and the second button carries the recycling out.
    ASSERT_TRUE(pointer.click(window + "/quality1"));
    ASSERT_TRUE(pointer.click(window + "/callbackequipsure"));
    tick();
    const int32_t paid = run->coins - coins;
    EXPECT_EQ(paid, 2 * leaf::recycleValue(1));
    // Held by reference so that the same label can be read again after the wait below. A payment
    // of 20 would read "+20金币".
    const engine::UiText& hint = *world.find(window + "/hint")->get<engine::UiText>();
    EXPECT_EQ(hint.text, "+" + std::to_string(paid) + "金币");
    tick(200);  // a few seconds on, the line reads as before
    EXPECT_EQ(hint.text, "按住卡片查看属性，双击穿戴");
}

}  // namespace
}  // namespace leafroad_test
