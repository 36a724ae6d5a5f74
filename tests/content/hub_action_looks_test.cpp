// The hub's buttons that spend leaves, stones or shards look disabled exactly while their rule
// would refuse: each is shown with the balance for one purchase, pressed, and then greyed by
// the balance the purchase left, while a second press changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/home/lucky_wheel_page.h"
#include "content/home/pet_pages.h"
#include "content/home/skin_page.h"
#include "content/home/talent_upgrade_page.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"
#include "game/ui/action_look.h"
#include "tests/content/hub_world.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;

struct LookCase {
    const char* name;
    std::vector<std::string> open;  // the entry buttons pressed to reach the button
    std::string button;
    std::string balanceKey;
    int32_t onePurchase;                                       // the balance that pays exactly once
    std::function<void(engine::PreferenceStore&)> owned = {};  // what the store holds besides
};
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kFirstPetBuy = std::string(content::kPetCardPathHead) + "1/buy";

void ownPetOne(engine::PreferenceStore& store) {
    store.setInt(key::petOwned(1), 1);
    store.setInt(key::petLV(1), 1);
}

const LookCase kLooks[] = {
    {"talent upgrade", {content::kTalentEntryPath}, content::talentButtonPath(1), "gold_leaf", 10},
    {"pet purchase", {content::kPetEntryPath}, kFirstPetBuy, "pet_strone", 1},
    {"pet refine",
     {content::kPetEntryPath, content::kPetOpenCultivationPath},
     content::kPetRefinePath,
     "petinit_strone",
     1,
     ownPetOne},
    {"pet advance",
     {content::kPetEntryPath, content::kPetOpenCultivationPath},
     content::kPetAdvancePath,
     "petinit_strone",
     1,
     ownPetOne},
    {"shard exchange", {content::kSkinEntryPath}, content::kSkinExchangePath, "heroskinshards", 10},
};

class HubActionLooks : public HubWorld, public ::testing::WithParamInterface<LookCase> {
protected:
    // Whether the button at `path` looks disabled; a button without the look counts as not.
    bool greyed(const std::string& path) {
        auto* found = scene.world.findComponent<leaf::ActionLook>(path);
        EXPECT_NE(found, nullptr) << path << " has no disabled look";
        return found && found->greyed();
    }
    std::string sprite(const std::string& path) {
        auto* image = scene.world.findComponent<engine::UiImage>(path);
        return image ? image->sprite : "(no picture)";
    }
};

TEST_P(HubActionLooks, FollowTheBalanceThePurchaseLeaves) {
    const LookCase& c = GetParam();
    scene.store->setInt(c.balanceKey, c.onePurchase);
    if (c.owned) c.owned(*scene.store);
    openHub();
    for (const std::string& entry : c.open) press(entry);
    EXPECT_FALSE(greyed(c.button)) << "the balance pays for one";
    EXPECT_NE(sprite(c.button), leaf::kGreyButtonSprite);

    press(c.button);
    EXPECT_LT(scene.store->getInt(c.balanceKey), c.onePurchase) << "the purchase was paid";
    EXPECT_TRUE(greyed(c.button)) << "what is left pays for nothing";
    EXPECT_EQ(sprite(c.button), leaf::kGreyButtonSprite);
    auto* label = scene.world.findComponent<engine::UiText>(c.button);
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->color.r + label->color.g + label->color.b, 3) << "the label is dimmed";

    const int32_t left = scene.store->getInt(c.balanceKey);
    press(c.button);
    EXPECT_EQ(scene.store->getInt(c.balanceKey), left) << "a greyed button still buys nothing";
    EXPECT_TRUE(greyed(c.button));
}

INSTANTIATE_TEST_SUITE_P(Buttons, HubActionLooks, ::testing::ValuesIn(kLooks),
                         leafroad_test::CaseName());

// The wheel reads the stored balance, so the look follows it from one frame to the next.
TEST_F(HubActionLooks, TheWheelGreysBelowThePriceOfASpin) {
    scene.store->setInt(key::gold_leaf, 99);
    openHub();
    press(content::kWheelEntryPath);
    EXPECT_TRUE(greyed(content::kWheelDrawPath));
    press(content::kWheelDrawPath);
    EXPECT_EQ(scene.store->getInt(key::gold_leaf), 99);
    scene.store->setInt(key::gold_leaf, 100);
    scene.world.tick();
    EXPECT_FALSE(greyed(content::kWheelDrawPath));
    EXPECT_EQ(sprite(content::kWheelDrawPath), "button_green");
}

// No code matches an empty field: the redeem button is grey until something is typed.
TEST_F(HubActionLooks, TheRedeemButtonGreysWhileTheFieldIsEmpty) {
    openHub();
    press(content::kSkinEntryPath);
    press(content::kSkinCodeButtonPath);
    EXPECT_TRUE(greyed(content::kCodeRedeemPath));
    ASSERT_TRUE(pointer.click(content::kCodeFieldPath));
    pointer.typeText("A");
    scene.world.tick();
    EXPECT_FALSE(greyed(content::kCodeRedeemPath));
}

}  // namespace
}  // namespace leafroad_test
