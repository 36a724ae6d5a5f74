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
#include "engine/ui/pointer.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_format.h"
#include "game/data/inventory_add.h"
#include "game/run/gamecontrol.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr const char* kAttackLabel = "Canvas/equipment/window/herostats/stat1";

class WarehouseScene : public ::testing::Test, public RunSceneWorld {
protected:
    void SetUp() override {
        load();
        tick(59);
        run = world.findComponent<leaf::gamecontrol>("Main Camera");
        hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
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
    ASSERT_EQ(leaf::addPiece(run->CequipData, sword, run->coins).outcome, leaf::AddOutcome::Stored);

    ASSERT_TRUE(pointer.click(content::kWarehouseOpenPath));
    tick(2);
    ASSERT_NE(world.find(content::kWarehouseWindowPath), nullptr);
    const int64_t before = hero->parameter.attack;
    EXPECT_EQ(attackText(), "攻击：" + leaf::largeNumberText(before));

    const std::string card = content::warehouseCardPath(0);
    ASSERT_TRUE(pointer.click(card));
    tick(6);
    EXPECT_FALSE(run->CequipData.playerWea.weapons.has_value());  // one click only picks
    ASSERT_TRUE(pointer.click(card));
    tick(2);

    ASSERT_TRUE(run->CequipData.playerWea.weapons.has_value());
    EXPECT_EQ(run->CequipData.playerWea.weapons->itemName, "试炼之剑");
    EXPECT_EQ(run->CequipData.itemsNumber, 0);
    EXPECT_EQ(run->CequipData.WeapitemsNumber, 0);
    EXPECT_GE(hero->parameter.attack, before + 5000);
    EXPECT_EQ(attackText(), "攻击：" + leaf::largeNumberText(hero->parameter.attack));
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
    EXPECT_EQ(world.find("Canvas/equipment"), nullptr);
}

}  // namespace
}  // namespace leafroad_test
