// The bird skills: the first purchase brings the bird beside the hero, later purchases only
// raise the skill's level that the bird's damage follows, and a bird already there (brought back
// with a restored run) is never made twice.
#include <gtest/gtest.h>

#include <string>

#include "game/combat/birds.h"
#include "tests/game/run_waves.h"
#include "tests/game/skills_shop_world.h"

namespace leafroad_test {
namespace {

struct Bird {
    size_t skill;
    const char* clone;
    engine::Vec3 at;
    // Pointers to members let the same test body read the red or the blue bird's fields of the
    // shop.
    engine::ObjectHandle leaf::skillManager::*made;
    int32_t leaf::skillManager::*number;
};
const Bird kBirds[] = {
    {leaf::kRedBirdSkill,
     "B1 Red Sheet_0 Variant(Clone)",
     {-2.05f, -1.5f, 0},
     &leaf::skillManager::birde_red_t,
     &leaf::skillManager::birde_redNumber},
    {leaf::kBlueBirdSkill,
     "Bird 2 Blue_0 Variant(Clone)",
     {-2.05f, -1.0f, 0},
     &leaf::skillManager::birde_blue_t,
     &leaf::skillManager::birde_blueNumber},
};

void buy(ShopWorld& w, size_t skill) {
    // The skill is an index from 0 and the offer a list position from 1. Buying again works
    // although the first card is hidden by then, since the purchase goes by the offer and not by
    // the card's visibility.
    w.offerFirst(static_cast<int32_t>(skill) + 1);
    w.shop->ChooseSkill(1);
}

TEST(ShopBirds, TheFirstPurchaseBringsTheBirdAndLaterOnesRaiseItsLevel) {
    for (const Bird& b : kBirds) {
        SCOPED_TRACE(b.clone);
        ShopWorld w;
        // Three purchases at the starting price of 88 come to 264, so coins never stop this test.
        w.run->coins = 1000;
        buy(w, b.skill);
        engine::GameObject* bird = (w.shop->*b.made).get();
        ASSERT_NE(bird, nullptr);
        EXPECT_EQ(bird->name(), b.clone);
        EXPECT_EQ(bird->position(), b.at);
        EXPECT_EQ(w.shop->*b.number, 1);

        buy(w, b.skill);
        buy(w, b.skill);
        EXPECT_EQ(countNamed(w.world, b.clone), 1);
        // The handle must still lead to the first bird, which rules out one being removed and
        // replaced.
        EXPECT_EQ((w.shop->*b.made).get(), bird);
        EXPECT_EQ(w.shop->*b.number, 1);
        EXPECT_EQ(w.hero->skills[b.skill].skillLV, 3);
    }
}

TEST(ShopBirds, ABirdBroughtBackWithTheRunIsNotMadeAgain) {
    for (const Bird& b : kBirds) {
        SCOPED_TRACE(b.clone);
        ShopWorld w;
        w.run->coins = 1000;
        // The bird exists by name alone and the shop holds no handle to it, so the shop has to
        // find it by its clone name.
        w.world.create(b.clone);
        buy(w, b.skill);
        EXPECT_EQ(countNamed(w.world, b.clone), 1);
        // The shop does not take over the bird it found: handle and number stay empty, yet the
        // purchase still raises the skill's level.
        EXPECT_FALSE(w.shop->*b.made);
        EXPECT_EQ(w.shop->*b.number, 0);
        EXPECT_EQ(w.hero->skills[b.skill].skillLV, 1);
    }
}

TEST(ShopBirds, EachBirdSkillBringsOnlyItsOwnBird) {
    ShopWorld w;
    w.run->coins = 1000;
    buy(w, leaf::kRedBirdSkill);
    EXPECT_EQ(countNamed(w.world, kBirds[1].clone), 0);
    buy(w, leaf::kBlueBirdSkill);
    // Still one red bird after the blue purchase, so buying one skill does not repeat the other's
    // effect.
    EXPECT_EQ(countNamed(w.world, kBirds[0].clone), 1);
    EXPECT_EQ(countNamed(w.world, kBirds[1].clone), 1);
}

}  // namespace
}  // namespace leafroad_test
