// The hub's pet and skin pages as content builds them, played through the pointer as a player
// would: buy a pet, look at it, refine and advance it, take it into a run; exchange shards, choose
// a skin and redeem codes in the dialog, and see the next run's hero wear and use them.
#include <gtest/gtest.h>

#include <string>

#include "content/home/hub_scene.h"
#include "content/home/pet_pages.h"
#include "content/home/skin_models.h"
#include "content/home/skin_page.h"
#include "content/home/title_scene.h"
#include "content/tuning/tuning.h"
#include "engine/json/writer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/home/redemption.h"
#include "game/run/PlayerSave.h"
#include "tests/content/hub_world.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;

// Adds path and run helpers to the hub fixture. The tests seed the store before openHub(), then
// drive the pages through press() and compare labels, the store and the carried save.
class PetAndSkinPages : public HubWorld {
protected:
    // Card numbers start at 1. A child's name is appended to the result, so the buy button of card
    // 1 ends in "1/buy".
    static std::string card(const char* head, int n) { return head + std::to_string(n); }

    // The pointer is not checked for null, so call this only once openHub() has brought the save
    // into being.
    leaf::save& carried() { return *leaf::save::GameManagerInstance(scene.world); }

    // A failed ASSERT here leaves only this helper, not the calling test, which then goes on in
    // the wrong scene.
    void startRun() {
        press(content::kNewRunPath);
        ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    }
};

TEST_F(PetAndSkinPages, APetIsBoughtCultivatedAndTakenIntoARun) {
    scene.store->setInt(key::pet_strone, 1);
    // Two refine stones pay for one advance at grade 1 and one refine, a stone each, so the second
    // refine further down must be refused.
    scene.store->setInt(key::petinit_strone, 2);
    openHub();
    press(content::kPetEntryPath);
    ASSERT_TRUE(onScreen(content::kPetPagePath));
    const std::string buy = card(content::kPetCardPathHead, 1) + "/buy";
    EXPECT_EQ(text(buy), "1石头");
    EXPECT_FALSE(onScreen(card(content::kPetCardPathHead, 5))) << "the second group is not shown";

    // Pet 1 rolls attack 9, defence 5, health 4, speed 2.5 and two skills of its seven.
    scene.world.random().scriptFloat({9, 5, 4, 2.5f});
    // A 1 grants the skill at that place and a 2 withholds it: the two 1s give two skills. Both
    // scripts must be queued before the press that draws from them.
    scene.world.random().script({1, 2, 2, 1, 2, 2, 2});
    press(buy);
    EXPECT_EQ(text(buy), "已拥有");
    EXPECT_EQ(text("Canvas (1)/petpage/window/petstrone"), "0");
    EXPECT_FALSE(onScreen(card(content::kPetCardPathHead, 1) + "/lock"));
    // Pet 1 took the only stone, so this press must change nothing and the button keeps showing
    // the price.
    press(card(content::kPetCardPathHead, 2) + "/buy");
    EXPECT_EQ(text(card(content::kPetCardPathHead, 2) + "/buy"), "1石头") << "no stones left";

    press(card(content::kPetCardPathHead, 1));
    // The info panel shows the range a roll can fall in, not the 9 this pet rolled.
    EXPECT_EQ(text("Canvas (1)/petpage/window/info/attackPush"), "攻击增幅：3%-9%");
    EXPECT_TRUE(onScreen("Canvas (1)/petpage/window/preview"));
    press(content::kPetTakePath);
    EXPECT_EQ(carried().petsnumber, 1);
    EXPECT_EQ(carried().petsSprite, "pet_1");
    EXPECT_EQ(text("Canvas (1)/petpage/window/carried"), "出战宠物：");

    press(content::kPetOpenCultivationPath);
    ASSERT_TRUE(onScreen(content::kPetCultivationPath));
    // A std::string, so that + can join the literals below to it; two plain character pointers
    // cannot be added.
    const std::string py = content::kPetCultivationPath;
    // 10 x (9 + 5 + 4 + 2.5) + 100 x 2 skills
    EXPECT_EQ(text(py + "/window/score"), "评分:405");
    EXPECT_EQ(text(py + "/window/number"), "等阶:1");
    EXPECT_EQ(text(py + "/window/attackpush"), "9%");
    EXPECT_EQ(text(py + "/window/xiliastrone"), "2");

    press(content::kPetAdvancePath);
    // The advance takes one of the two stones and lifts attack from 9 to 10, which leaves a single
    // stone for the refine.
    EXPECT_EQ(text(py + "/window/number"), "等阶:2");
    EXPECT_EQ(text(py + "/window/attackpush"), "10%") << "a grade adds a point";
    EXPECT_FALSE(onScreen(py + "/tipsbox")) << "the first advance tells nothing";

    scene.world.random().scriptFloat({8, 5, 4, 2.5f});
    // Seven 2s withhold all the skills, so the 200 points they gave the score are lost. The attack
    // rolled as 8 shows as 9% because the point from grade 2 is added on top.
    scene.world.random().script({2, 2, 2, 2, 2, 2, 2});
    press(content::kPetRefinePath);
    EXPECT_EQ(text(py + "/window/attackpush"), "9%");
    EXPECT_EQ(text(py + "/window/number"), "等阶:2") << "refining keeps the grade";
    EXPECT_EQ(text(py + "/window/score"), "评分:235") << "10 x 19.5 + 40 for the grade";
    EXPECT_EQ(text(py + "/window/xiliastrone"), "0");
    // No stone is left, so this press opens the tips box instead of drawing new values.
    press(content::kPetRefinePath);
    EXPECT_EQ(text(py + "/tipsbox/panel/text"), "洗练石不足0.0");
    press(py + "/tipsbox/panel/ok");
    press(py + "/back");
    press(content::kPetPagePath + std::string("/back"));

    startRun();
    scene.world.tick();
    leaf::playerFSM& hero = scene.hero();
    EXPECT_EQ(hero.petsname, "pet1");
    // The refined 8 % and one more for grade 2 make 9 % of the new hero's attack of 150.
    EXPECT_EQ(hero.lastattack, 13);
    // 9% of 150 is 13.5; the share is held as the whole number 13, and 150 + 13 makes 163.
    EXPECT_EQ(hero.parameter.attack, 163) << "the hero's attack holds the pet's share";
}

TEST_F(PetAndSkinPages, TheCultivationPageStepsThroughOwnedPets) {
    // The numbers have gaps on purpose: a step to the next number instead of the next owned pet
    // would show pet 3 after pet 2.
    for (int n : {2, 6, 11}) {
        scene.store->setInt(key::petOwned(n), 1);
        scene.store->setInt(key::petLV(n), 1);
    }
    openHub();
    press(content::kPetEntryPath);
    press(content::kPetOpenCultivationPath);
    const std::string py = content::kPetCultivationPath;
    // Looks the image up anew on each call, so it reads the sprite after the latest press. The
    // cultivation page must be open, since the result of find() is not checked.
    auto picture = [&] {
        return scene.world.find(py + "/window/petimage")->get<engine::UiImage>()->sprite;
    };
    EXPECT_EQ(picture(), "pet_2");
    // The third step goes past the last owned pet and comes round to the first.
    for (const char* want : {"pet_6", "pet_11", "pet_2"}) {
        press(py + "/window/next");
        EXPECT_EQ(picture(), want);
    }
    // Stepping back from pet 2, the first one owned, comes round to pet 11.
    press(py + "/window/prev");
    EXPECT_EQ(picture(), "pet_11");
    // The grid pages too: the third group holds pet 11.
    press(py + "/back");
    // One step back from the first group lands on the last, so the grid goes round as well.
    press(content::kPetPagePath + std::string("/window/prev"));
    EXPECT_TRUE(onScreen(card(content::kPetCardPathHead, 11)));
    EXPECT_FALSE(onScreen(card(content::kPetCardPathHead, 1)));
    EXPECT_FALSE(onScreen(card(content::kPetCardPathHead, 11) + "/lock"));
    EXPECT_TRUE(onScreen(card(content::kPetCardPathHead, 12) + "/lock"));
}

TEST_F(PetAndSkinPages, ASkinIsExchangedChosenAndWornInTheNextRun) {
    scene.store->setInt(key::heroskinshards, 10);
    openHub();
    press(content::kSkinEntryPath);
    ASSERT_TRUE(onScreen(content::kSkinPagePath));
    EXPECT_EQ(text(content::kSkinShardsPath), "10");
    const std::string exchangeLabel = content::kSkinExchangePath;
    EXPECT_EQ(text(exchangeLabel), "10碎片兑换");
    EXPECT_FALSE(onScreen(card(content::kSkinCardPathHead, 5)))
        << "cards 4 to 6 are the second page";
    press(exchangeLabel);
    EXPECT_EQ(text(exchangeLabel), "已拥有");
    EXPECT_EQ(text(content::kSkinShardsPath), "0");

    press(content::kSkinPagePath + std::string("/window/next"));
    press(card(content::kSkinCardPathHead, 4));
    // Still 0 also shows that the exchange only unlocked skin 5 and did not put it on.
    EXPECT_EQ(scene.store->getInt(key::skin), 0) << "skin 4 is locked";
    press(card(content::kSkinCardPathHead, 5));
    EXPECT_EQ(scene.store->getInt(key::skin), 5);
    EXPECT_EQ(text(card(content::kSkinCardPathHead, 5) + "/status"), "使用中");
    EXPECT_EQ(text(content::kSkinChosenPath), "当前皮肤：碎片战神");

    auto models = content::loadSkinModels(scene.world.resources());
    // Skins are numbered from 1 but the models are stored from 0, so skin 5 is at index 4.
    const content::SkinModel& five = models->skins[4];
    // The hub's own hero must change as soon as the card is pressed, before a run is started.
    const auto* shownHero = scene.world.find("POBJ")->get<engine::CharacterUnit>();
    EXPECT_EQ(shownHero->cloth[0], five.cloth[0]);
    EXPECT_EQ(shownHero->items[14], five.offHand);
    // Skin 5 leaves its bonuses on the save, which takes them into the run; the hero's values
    // below are the tuned base plus these two numbers.
    EXPECT_EQ(carried().addattack, 1000);
    EXPECT_EQ(carried().adddef, 50);

    press(content::kSkinPagePath + std::string("/back"));
    startRun();
    auto tuning = content::loadTuning(scene.world.resources());
    const auto* look = scene.world.find("3/UnitRoot/Root")->get<engine::CharacterUnit>();
    EXPECT_EQ(look->cloth[0], five.cloth[0]);
    EXPECT_EQ(look->items[14], five.offHand);
    EXPECT_EQ(scene.hero().parameter.attack, tuning->hero.attack + 1000);
    EXPECT_EQ(scene.hero().parameter.Defensive, tuning->hero.defensive + 50);
}

TEST_F(PetAndSkinPages, ContinuingARunWearsTheStoredSkinsModel) {
    // The run must be stored before the hub opens, because without one the hub shows no continue
    // button.
    storeRunToContinue();
    // Only the choice is stored, with no unlock beside it: the run's look follows this key alone.
    scene.store->setInt(key::skin, 3);
    openHub();
    press(content::kContinuePath);
    scene.world.tick();
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    auto models = content::loadSkinModels(scene.world.resources());
    const content::SkinModel& three = models->skins[2];
    const auto* look = scene.world.find("3/UnitRoot/Root")->get<engine::CharacterUnit>();
    // Runs over the model's pieces, so the hero must have at least as many cloth slots as the
    // model.
    for (size_t i = 0; i < three.cloth.size(); ++i)
        EXPECT_EQ(look->cloth[i], three.cloth[i]) << "cloth " << i;
    EXPECT_EQ(look->items[15], three.helmet);
}

TEST_F(PetAndSkinPages, CodesAreTypedIntoTheDialogAndRedeemedOnce) {
    // A starting balance other than 0 shows that a refused code leaves the leaves alone and that a
    // reward is added to them, 20 + 1000 = 1020.
    scene.store->setInt(key::gold_leaf, 20);
    openHub();
    const leaf::RedemptionConfig codes = leaf::loadRedemptionConfig();
    // Codes stand in the same order as the redemption rules, so index 3 is the code of the fourth
    // rule.
    const std::string leafCode = codes.codes[3].code;  // 1000 gold leaves
    const std::string skinCode = codes.codes[0].code;  // skin 2
    press(content::kSkinEntryPath);

    // One redemption: what is typed, the message expected, whether the dialog is still open
    // afterwards, and the balance label.
    struct Step {
        std::string typed;
        const char* message;
        bool dialogStays;
        const char* balance;
    };
    // The order matters, since each step runs on the store the one before left: a code must pay
    // first and be refused when it comes again.
    const Step steps[] = {
        {"NOT-A-CODE", "兑换码错误", true, "20"},   {leafCode, "恭喜获得1000金叶子", false, "1020"},
        {leafCode, "此兑换码已使用", true, "1020"}, {skinCode, "成功解锁群友皮肤", false, "1020"},
        {skinCode, "此兑换码已使用", true, "1020"},
    };
    for (const Step& s : steps) {
        press(content::kSkinCodeButtonPath);
        ASSERT_TRUE(onScreen(content::kCodeDialogPath)) << s.typed;
        press(content::kCodeFieldPath);
        // The typed text must be the whole code, so nothing from the step before may remain in the
        // field.
        pointer.typeText(s.typed);
        press(content::kCodeRedeemPath);
        EXPECT_EQ(text(content::kSkinTipsTextPath), s.message) << s.typed;
        EXPECT_EQ(onScreen(content::kCodeDialogPath), s.dialogStays) << s.typed;
        EXPECT_EQ(text(content::kBalancePath), s.balance) << s.typed;
        press(content::kSkinTipsPath + std::string("/panel/ok"));
        // A refused code keeps the dialog open and a paid one closes it. Cancel is pressed only in
        // the first case, so that the next step starts from the bare skin page.
        if (s.dialogStays) press(content::kCodeDialogPath + std::string("/panel/cancel"));
    }
    EXPECT_EQ(scene.store->getInt(key::gold_leaf), 1020);
    EXPECT_FALSE(onScreen(card(content::kSkinCardPathHead, 2) + "/lock"));
    press(card(content::kSkinCardPathHead, 2));
    EXPECT_EQ(scene.store->getInt(key::skin), 2);
    EXPECT_EQ(carried().addattack, 1000);

    // The field takes no more than its limit.
    press(content::kSkinCodeButtonPath);
    press(content::kCodeFieldPath);
    pointer.typeText(std::string(100, 'X'));
    const auto* field = scene.world.find(content::kCodeFieldPath)->get<engine::UiInputField>();
    // Each X is one byte, so size() counts characters here.
    EXPECT_EQ(field->text.size(), static_cast<size_t>(leaf::kRedemptionMaxChars));
}

TEST_F(PetAndSkinPages, EveryInstalledCodePaysOnceThroughTheDialog) {
    openHub();
    press(content::kSkinEntryPath);
    const leaf::RedemptionConfig codes = leaf::loadRedemptionConfig();
    // Redeems one code and returns the message, read before the tips box is closed. It leaves the
    // skin page with no dialog open, whether the code paid or not, so calls can follow one
    // another.
    auto redeem = [&](const std::string& typed) {
        press(content::kSkinCodeButtonPath);
        press(content::kCodeFieldPath);
        pointer.typeText(typed);
        press(content::kCodeRedeemPath);
        const std::string said = text(content::kSkinTipsTextPath);
        press(content::kSkinTipsPath + std::string("/panel/ok"));
        if (onScreen(content::kCodeDialogPath))
            press(content::kCodeDialogPath + std::string("/panel/cancel"));
        return said;
    };
    // The store starts without leaves, so this running sum of the rewards must equal the balance
    // after each rule.
    int32_t leaves = 0;
    // Rules and codes are paired by index without a bounds check, so the loaded config must hold
    // at least as many codes as there are rules.
    for (int rule = 0; rule < leaf::kRedemptionRules; ++rule) {
        const leaf::RedemptionRule& r = leaf::redemptionRules()[static_cast<size_t>(rule)];
        const std::string& code = codes.codes[static_cast<size_t>(rule)].code;
        EXPECT_EQ(redeem(code), r.message) << "rule " << rule + 1 << " " << code;
        leaves += r.leaves;
        EXPECT_EQ(scene.store->getInt(key::gold_leaf), leaves) << "rule " << rule + 1;
        // A rule with skin 0 unlocks none, so there is no key to look at.
        if (r.skin != 0) {
            EXPECT_EQ(scene.store->getInt(key::skinUnlocked(r.skin)), 1) << "rule " << rule + 1;
        }
        // The reward is not added to the sum again: if a repeat paid out, the balance check of the
        // next rule would fail.
        EXPECT_EQ(redeem(code), "此兑换码已使用") << "rule " << rule + 1 << " again";
    }
    // Compares the label with the full sum, which also catches a payout by the last rule's repeat.
    EXPECT_EQ(text(content::kBalancePath), std::to_string(leaves));
}

}  // namespace
}  // namespace leafroad_test
