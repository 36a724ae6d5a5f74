// The shop's offers: three different skills a draw, their price by level, the paid redraw, a
// purchase refused for want of coins, the tool slots a purchase fills, and leaving the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "game/data/pref_keys.h"
#include "tests/game/skills_shop_world.h"

namespace leafroad_test {
namespace {

using Offers = std::array<int32_t, 3>;

// The card's child and its UiText are used unchecked, so `child` has to name an object that
// ShopWorld put under the card.
std::string textOf(const engine::GameObject& card, const char* child) {
    return card.findChild(child)->get<engine::UiText>()->text;
}

// The scripted numbers are indexes from 0 into the skills not yet drawn, while `arrays` holds
// positions from 1 in the full list. Index 5 takes position 6; with that gone, index 5 is position
// 7, then 8.
TEST(ShopOffers, ADrawTakesEachPositionOutOfTheList) {
    ShopWorld w;
    // Position 5 of the shrinking list: the sixth skill, then the seventh, then the eighth.
    w.world.random().script({5, 5, 5});
    w.shop->UpdateTianFu();
    EXPECT_EQ(w.shop->arrays, (Offers{6, 7, 8}));
    // The far end of the list: index 40 takes the last of 41 skills, and 39 is then the last of
    // the 40 left. Index 0 takes the head.
    w.world.random().script({40, 39, 0});
    w.shop->UpdateTianFu();
    EXPECT_EQ(w.shop->arrays, (Offers{41, 40, 1}));
}

TEST(ShopOffers, EveryDrawOffersThreeDifferentSkillsOfTheList) {
    ShopWorld w;
    // Nothing is scripted here, so the draws come from the world's own random numbers and the
    // checks hold for whatever they give.
    for (int draw = 0; draw < 200; ++draw) {
        w.shop->UpdateTianFu();
        // The set drops duplicates, so a size of 3 proves the offers differ. It is also sorted, so
        // its first and last elements bound all three between 1 and 41.
        const std::set<int32_t> distinct(w.shop->arrays.begin(), w.shop->arrays.end());
        ASSERT_EQ(distinct.size(), 3u) << "draw " << draw;
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), 41);
    }
}

TEST(ShopOffers, TheCardsShowTheOfferedSkills) {
    ShopWorld w;
    w.card(1).setActive(false);  // bought before this draw
    // Index 9 takes position 10 and index 0 takes position 1. With both gone, index 8 is position
    // 11, so from there on a position is the index plus 3, and index 30 takes 33.
    w.world.random().script({9, 0, 30});
    w.shop->UpdateTianFu();
    const int32_t positions[] = {10, 1, 33};
    for (size_t k = 0; k < 3; ++k) {
        // Offers count from 1 and `skills` from 0, hence the minus one.
        const leaf::SkillItem& s = w.hero->skills[static_cast<size_t>(positions[k] - 1)];
        SCOPED_TRACE(s.itemName);
        // This also covers the card hidden above: a draw has to show it again.
        EXPECT_TRUE(w.card(k).activeSelf());
        EXPECT_EQ(w.card(k).findChild("Image")->get<engine::UiImage>()->sprite, s.itempicture);
        EXPECT_EQ(textOf(w.card(k), "Text (Legacy)"), s.itemName);
        EXPECT_EQ(textOf(w.card(k), "Text (Legacy) (1)"), s.iteminfo);
    }
}

TEST(ShopOffers, ACardWithNothingToOfferIsHiddenAndCannotBeBought) {
    ShopWorld w;
    // Two skills fill two cards. The third offer stays 0, which can't be mistaken for a skill
    // because positions start at 1.
    w.hero->skills.resize(2);
    // Plenty of coins, so that the refusal below can't come from the price.
    w.run->coins = 1000;
    w.shop->UpdateTianFu();
    EXPECT_EQ(w.shop->arrays[2], 0);
    EXPECT_TRUE(w.card(1).activeSelf());
    EXPECT_FALSE(w.card(2).activeSelf());
    w.shop->ChooseSkill(3);
    EXPECT_EQ(w.run->coins, 1000);
}

TEST(ShopOffers, TheShopRefreshesTheGoodsByName) {
    ShopWorld w;
    w.world.random().script({0, 0, 0});
    // The method is reached through its name as a string, which the compiler does not check
    // against the method.
    EXPECT_TRUE(w.shop->gameObject().sendMessage("UpdateTianFu"));
    EXPECT_EQ(w.shop->arrays, (Offers{1, 2, 3}));
}

TEST(ShopOffers, APriceIsTwoCoinsALevelAboveEightyEight) {
    struct Case {
        int32_t lvNumber;
        int32_t price;
    };
    // The price is 88 plus twice the level, so level 10 costs 88 + 20 = 108. For the largest level
    // the sum does not fit in 32 bits, and the price has to stop at the largest int32_t instead of
    // wrapping round to a negative one.
    const Case cases[] = {
        {0, 88},
        {1, 90},
        {10, 108},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
    };
    ShopWorld w;
    const leaf::SkillsBalance& shipped = leaf::balanceOf(w.world).skills;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lvNumber);
        EXPECT_EQ(leaf::skillPrice(shipped, c.lvNumber), c.price);
    }
    w.run->LvNumber = 10;
    // The labels follow the run's level on a tick; setting LvNumber alone is not expected to
    // change them.
    w.world.tick();
    for (const auto& label : w.shop->price) EXPECT_EQ(label->text, "108金币");
}

TEST(ShopOffers, BuyingPaysThePriceAndHidesTheCard) {
    ShopWorld w;
    w.run->LvNumber = 10;
    // Exactly the price, so the purchase must go through and leave 0.
    w.run->coins = 108;
    w.offerFirst(2);
    // ChooseSkill takes the card number from 1, while card() counts from 0. Card 1 offers list
    // position 2, which is skills[1].
    w.shop->ChooseSkill(1);
    EXPECT_EQ(w.run->coins, 0);
    EXPECT_FALSE(w.card(0).activeSelf());
    EXPECT_TRUE(w.card(1).activeSelf());
    EXPECT_EQ(w.hero->skills[1].skillLV, 1);
    EXPECT_FALSE(w.adsShown());
}

TEST(ShopOffers, ShortOfThePriceTheAdWindowOpensAndNothingChanges) {
    ShopWorld w;
    w.run->LvNumber = 10;
    // One coin less than the 108 that level 10 asks for.
    w.run->coins = 107;
    w.offerFirst(2);
    // A copy, because stats() returns a reference to the live values and comparing those with
    // themselves would prove nothing.
    const leaf::playerParameter before = w.stats();
    w.shop->ChooseSkill(1);
    EXPECT_TRUE(w.adsShown());
    EXPECT_EQ(w.run->coins, 107);
    EXPECT_TRUE(w.card(0).activeSelf());
    EXPECT_EQ(w.hero->skills[1].skillLV, 0);
    EXPECT_EQ(w.stats(), before);
    EXPECT_FALSE(w.slot(0).activeSelf());
}

TEST(ShopOffers, ACardNumberOutsideOneToThreeIsIgnored) {
    ShopWorld w;
    w.run->coins = 1000;
    // The nearest numbers on either side of the range, and a negative one. With 1000 coins at
    // hand, neither a payment nor the ad window may follow.
    for (int32_t number : {0, 4, -1}) w.shop->ChooseSkill(number);
    EXPECT_EQ(w.run->coins, 1000);
    EXPECT_FALSE(w.adsShown());
}

TEST(ShopOffers, ARedrawCostsTwoHundredCoins) {
    struct Case {
        int32_t coins;
        bool redrawn;
        int32_t left;
    };
    // One coin short, the exact cost, and more than enough: 450 - 200 leaves 250.
    for (const Case& c : {Case{199, false, 199}, Case{200, true, 0}, Case{450, true, 250}}) {
        SCOPED_TRACE(c.coins);
        // A new world for each case, so that an open ad window or unused scripted numbers can't
        // reach the next one.
        ShopWorld w;
        w.run->coins = c.coins;
        w.shop->arrays = {1, 2, 3};
        // Hidden as if already bought. A paid redraw shows it again, a refused one leaves it
        // hidden.
        w.card(0).setActive(false);
        w.world.random().script({10, 10, 10});
        w.shop->usemoney_UpdateTianFu();
        EXPECT_EQ(w.run->coins, c.left);
        EXPECT_EQ(w.adsShown(), !c.redrawn);
        EXPECT_EQ(w.shop->arrays, (c.redrawn ? Offers{11, 12, 13} : Offers{1, 2, 3}));
        EXPECT_EQ(w.card(0).activeSelf(), c.redrawn);
    }
}

TEST(ShopToolSlots, ASkillTakesOneSlotAndCountsItsPurchases) {
    ShopWorld w;
    w.run->coins = 1000;
    w.offerFirst(4);
    w.shop->ChooseSkill(1);
    const leaf::SkillItem& s = w.hero->skills[3];
    EXPECT_TRUE(w.slot(0).activeSelf());
    EXPECT_EQ(w.slotIcon(0), s.itempicture);
    // The slot has an icon of its own and, under the child named "1", a small card with picture,
    // name and description. A purchase fills both.
    const engine::GameObject& card = *w.slot(0).findChild("1");
    EXPECT_EQ(card.findChild("Image")->get<engine::UiImage>()->sprite, s.itempicture);
    EXPECT_EQ(textOf(card, "Text (Legacy)"), s.itemName);
    EXPECT_EQ(textOf(card, "Text (Legacy) (1)"), s.iteminfo);
    // The counter stays hidden for a single purchase and appears from the second on, as "X2".
    EXPECT_FALSE(w.hero->toolnumber[0].owner()->activeSelf());

    // offerFirst sets only the offers, so the first card is still hidden from the first purchase.
    // The second one counts all the same, and must raise the counter rather than take another
    // slot.
    w.offerFirst(4);
    w.shop->ChooseSkill(1);
    EXPECT_TRUE(w.hero->toolnumber[0].owner()->activeSelf());
    EXPECT_EQ(w.hero->toolnumber[0]->text, "X2");
    EXPECT_FALSE(w.slot(1).activeSelf());
}

TEST(ShopToolSlots, OwnedSkillsFillTheSlotsInListOrder) {
    ShopWorld w;
    w.run->coins = 1000;
    // Owned without a purchase, so no slot shows it yet. Buying the skill at index 5 has to place
    // both, with the lower index first, whichever was owned earlier.
    w.hero->skills[20].skillLV = 1;
    w.offerFirst(6);
    w.shop->ChooseSkill(1);
    EXPECT_EQ(w.slotIcon(0), w.hero->skills[5].itempicture);
    EXPECT_EQ(w.slotIcon(1), w.hero->skills[20].itempicture);
}

TEST(ShopToolSlots, OnlyTheFirstThirtyTwoOwnedSkillsAreShown) {
    ShopWorld w;
    w.run->coins = 1000;
    // Indexes 1 to 33 are owned, already one more than the 32 slots. Once index 0 is bought, the
    // slots must show indexes 0 to 31.
    for (size_t i = 1; i <= 33; ++i) w.hero->skills[i].skillLV = 1;
    w.offerFirst(1);  // the skill at the head of the list pushes the last one out
    w.shop->ChooseSkill(1);
    for (size_t j = 0; j < leaf::HeroPanel::kToolSlotCount; ++j)
        ASSERT_EQ(w.slotIcon(j), w.hero->skills[j].itempicture) << "slot " << j;
}

TEST(ShopLeaving, NextgameResumesTheRunWithoutSaving) {
    ShopWorld w;
    // ShopWorld starts with the run paused, so the cleared flag is the work of this call. Unlike
    // gonext, nextgame leaves the page open and writes no PlayData.
    w.shop->nextgame();
    EXPECT_TRUE(w.stats().move);
    EXPECT_FALSE(w.run->pausegame);
    EXPECT_TRUE(w.shop->gameObject().activeSelf());
    EXPECT_FALSE(w.store->hasKey(leaf::prefkey::PlayData));
}

TEST(ShopLeaving, GonextClosesThePageSavesAndResumes) {
    ShopWorld w;
    w.run->coins = 321;
    w.hero->skills[7].skillLV = 2;
    w.shop->gonext();
    EXPECT_FALSE(w.shop->gameObject().activeSelf());
    EXPECT_TRUE(w.stats().move);
    EXPECT_FALSE(w.run->pausegame);
    // An assertion, since looking for the coins makes no sense without a save.
    ASSERT_TRUE(w.store->hasKey(leaf::prefkey::PlayData));
    const std::string saved = w.store->getString(leaf::prefkey::PlayData).value_or("");
    // Searches the raw saved text, so this depends on the key being written as "coins" with no
    // space after the colon.
    EXPECT_NE(saved.find("\"coins\":321"), std::string::npos);
}

}  // namespace
}  // namespace leafroad_test
