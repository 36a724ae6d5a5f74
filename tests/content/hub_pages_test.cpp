// The hub's talent, wheel and character pages as a player reaches them: from the title into the
// hub, through the entry buttons, pressing what is on screen and reading what it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/home/character_page.h"
#include "content/home/hub_scene.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/talent_upgrade_page.h"
#include "content/home/title_scene.h"
#include "engine/ui/pointer.h"
#include "frontend/headless.h"
#include "game/data/pref_keys.h"
#include "tests/content/hub_world.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

// Adds nothing to HubWorld; the separate type gives these tests their own suite name.
class HubPages : public HubWorld {};

TEST_F(HubPages, BuyingATalentLevelChangesItsLineAndTheBalance) {
    // The store is filled before the hub opens, so the pages find the balance when they are built.
    scene.store->setInt(leaf::prefkey::gold_leaf, 50);
    openHub();
    EXPECT_FALSE(onScreen(content::kTalentPagePath));
    press(content::kTalentEntryPath);
    ASSERT_TRUE(onScreen(content::kTalentPagePath));
    EXPECT_EQ(text(content::kTalentBalancePath), "50");
    EXPECT_EQ(text(content::talentLinePath(1)), "等级：0 升级消耗：10叶");
    EXPECT_EQ(text(content::talentLinePath(7)), "等级：0 升级消耗：50叶");

    press(content::talentButtonPath(1));
    // The first level costs 10, leaving 50 - 10 = 40, and the price then rises to 20.
    EXPECT_EQ(text(content::talentLinePath(1)), "等级：1 升级消耗：20叶");
    EXPECT_EQ(text(content::kTalentBalancePath), "40");
    // Checks that the bar has begun to fill, not how far; the exact fractions are checked in the
    // test of the caps.
    EXPECT_GT(scene.world.find(content::talentBarPath(1))->get<engine::UiRect>()->scaleX, 0);
    press(content::talentButtonPath(7));  // 50 leaves: more than the 40 left
    EXPECT_EQ(text(content::talentLinePath(7)), "等级：0 升级消耗：50叶");
    EXPECT_EQ(text(content::kTalentBalancePath), "40");

    press("Canvas (1)/tianfu/back");
    EXPECT_FALSE(onScreen(content::kTalentPagePath));
    // The hub's own label, the talent page and the store must agree on the 40 leaves, so the
    // purchase has to be written through and not merely drawn.
    EXPECT_EQ(text(content::kBalancePath), "40");
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 40);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::tianfuLv(1)), 1);
}

// Levels at or past their caps, as a long-played or edited store holds them: the page shows
// them as the player would see them and a press changes nothing, except that leaf-talent levels
// over its cap are cut back and refunded once, on the page's first frame.
TEST_F(HubPages, TalentsAtTheirCapsBuyNothingAndExtraLeafLevelsAreRefunded) {
    struct Case {
        int talent;
        int32_t stored;
        int32_t leaves;
        const char* line;     // after the page's first frame and after the press
        int32_t leavesShown;  // on the page and in the hub, after the press
        int32_t levelStored;
        float fill;  // of the bar
    };
    // Talent 7 at 53 is cut to 50 and pays 3 x 1000 back, so 100 leaves become 3100. Talent 9 at 4
    // is one leaf short of its price of 1000: the press buys nothing and the bar stays at 4 / 5 =
    // 0.8. Talents 1, 8 and 9 go on showing a price at their caps, so the line alone does not tell
    // that a talent is full.
    const Case cases[] = {
        {1, 1000, 5000, "等级：1000 升级消耗：1000叶", 5000, 1000, 1},
        {8, 1000, 5000, "等级：1000 升级消耗：1000叶", 5000, 1000, 1},
        {7, 50, 5000, "等级：50 已满级", 5000, 50, 1},
        {7, 53, 100, "等级：50 已满级", 3100, 50, 1},  // 3 levels over: 3000 back
        {9, 5, 5000, "等级：5 升级消耗：1000叶", 5000, 5, 1},
        {9, 4, 999, "等级：4 升级消耗：1000叶", 999, 4, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("talent " + std::to_string(c.talent) + " at " + std::to_string(c.stored));
        // Clears the level and the balance of the case before; openHub below then builds the pages
        // from the new values.
        scene.store->deleteAll();
        scene.store->setInt(leaf::prefkey::gold_leaf, c.leaves);
        scene.store->setInt(leaf::prefkey::tianfuLv(c.talent), c.stored);
        openHub();
        press(content::kTalentEntryPath);
        // Read before the press, so the cut to the cap has to come from opening the page and not
        // from the button.
        EXPECT_EQ(text(content::talentLinePath(c.talent)), c.line);
        press(content::talentButtonPath(c.talent));
        EXPECT_EQ(text(content::talentLinePath(c.talent)), c.line);
        EXPECT_EQ(text(content::kTalentBalancePath), std::to_string(c.leavesShown));
        // Compared after the press, which shows both that the refund was stored and that it was
        // not paid a second time.
        EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), c.leavesShown);
        EXPECT_EQ(scene.store->getInt(leaf::prefkey::tianfuLv(c.talent)), c.levelStored);
        EXPECT_FLOAT_EQ(
            scene.world.find(content::talentBarPath(c.talent))->get<engine::UiRect>()->scaleX,
            c.fill);
        press("Canvas (1)/tianfu/back");
        EXPECT_EQ(text(content::kBalancePath), std::to_string(c.leavesShown));
    }
}

TEST_F(HubPages, ASpinHidesTheButtonsAndThePrizeLandsOnTheBalance) {
    scene.store->setInt(leaf::prefkey::gold_leaf, 150);
    openHub();
    press(content::kWheelEntryPath);
    EXPECT_EQ(text(content::kWheelBalancePath), "150");
    press(content::kWheelListButtonPath);
    EXPECT_TRUE(onScreen(content::kWheelListPath));

    // The scripted value has to be in place before the press, because the prize is drawn as the
    // spin starts. Value 5 leads to the prize of 588 leaves.
    scene.world.random().script({5});
    press(content::kWheelDrawPath);
    // The price of 100 is taken at once: 150 - 100 = 50. The buttons go with it, so no second spin
    // can begin during the first.
    EXPECT_EQ(text(content::kWheelBalancePath), "50");
    EXPECT_FALSE(onScreen(content::kWheelDrawPath));
    EXPECT_FALSE(onScreen(content::kWheelListButtonPath));
    EXPECT_EQ(text(content::kWheelResultPath), "抽奖中……");
    // The return of the draw button marks the end of the spin. The bound of 60 * 30 ticks turns a
    // halo that never stops into a failure.
    for (int i = 0; i < 60 * 30 && !onScreen(content::kWheelDrawPath); ++i) scene.world.tick();
    ASSERT_TRUE(onScreen(content::kWheelDrawPath)) << "the halo stops within half a minute";
    scene.world.tick();
    EXPECT_EQ(text(content::kWheelResultPath), "恭喜获得：金叶子×588");
    // 50 + 588 = 638.
    EXPECT_EQ(text(content::kWheelBalancePath), "638");

    // Value 6 leads to a prize of 100, equal to the price, so the balance goes 638, 538 and back
    // to 638. The check of 538 is what tells this spin from none at all.
    scene.world.random().script({6});
    press(content::kWheelDrawPath);  // 638 pays for another
    EXPECT_EQ(text(content::kWheelBalancePath), "538");
    press(content::kWheelBackPath);  // leaving mid-spin grants the prize at once
    EXPECT_FALSE(onScreen(content::kWheelPagePath));
    // The pending prize must be erased once it is paid, or the next start would pay it again.
    EXPECT_FALSE(scene.store->hasKey(leaf::prefkey::wheel_prize));
    EXPECT_EQ(text(content::kBalancePath), "638");
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 638);
}

TEST_F(HubPages, ASpinCutShortByClosingTheGamePaysAtTheNextStart) {
    scene.store->setInt(leaf::prefkey::gold_leaf, 100);
    openHub();
    press(content::kWheelEntryPath);
    scene.world.random().script({5});
    press(content::kWheelDrawPath);
    for (int i = 0; i < 60; ++i) scene.world.tick();
    // The price is already in the store and the prize is not: this is the state a closed game
    // leaves behind.
    ASSERT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 0) << "the spin is under way";

    // The game is closed here: no hook of the old world runs. The next start opens the same store.
    RunSceneWorld next;
    // Both worlds share one store, as two starts of the game on one device would.
    next.store = scene.store;
    next.world.setStore(next.store);
    // The fixture's pointer presses in the old world, so the new one needs its own.
    engine::UiPointer nextPointer{next.world};
    // Loading the title is enough to pay the pending prize: 0 + 588, before the wheel page has
    // been opened.
    next.world.loadSceneNow(content::kTitleScene);
    next.world.tick();
    EXPECT_EQ(next.store->getInt(leaf::prefkey::gold_leaf), 588);
    EXPECT_FALSE(next.store->hasKey(leaf::prefkey::wheel_prize));
    ASSERT_TRUE(nextPointer.click(content::kStartButtonPath));
    next.world.tick();
    next.world.tick();
    ASSERT_TRUE(nextPointer.click(content::kWheelEntryPath));
    // Gives the wheel page 600 ticks in which a second payment would show.
    for (int i = 0; i < 600; ++i) next.world.tick();
    auto* balance = next.world.findComponent<engine::UiText>(content::kWheelBalancePath);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->text, "588") << "paid once, not again when the wheel is shown";
}

TEST_F(HubPages, TheCharacterPageBrowsesThePicturesWithTheirNames) {
    openHub();
    EXPECT_FALSE(onScreen(content::kCharacterLeftPath));
    press(content::kCharacterEntryPath);
    ASSERT_TRUE(onScreen(content::kCharacterPagePath));
    EXPECT_EQ(text(content::kCharacterNamePath), "战士");
    struct Step {
        const char* arrow;
        const char* name;
        const char* picture;
    };
    // There are four pictures but three names: the sword and the axe are both 战士, so the name
    // alone could not tell a step between them. Four steps right make a full round, and the two
    // steps left cross the same seam backwards.
    const Step steps[] = {
        {content::kCharacterRightPath, "法师", "icon_staff_1"},
        {content::kCharacterRightPath, "射手", "icon_bow_1"},
        {content::kCharacterRightPath, "战士", "Axe_1"},
        {content::kCharacterRightPath, "战士", "icon_sword_1"},  // past the last: the first
        {content::kCharacterLeftPath, "战士", "Axe_1"},          // before the first: the last
        {content::kCharacterLeftPath, "射手", "icon_bow_1"},
    };
    for (const Step& s : steps) {
        press(s.arrow);
        EXPECT_EQ(text(content::kCharacterNamePath), s.name);
        EXPECT_EQ(scene.world.find(content::kCharacterPicturePath)->get<engine::UiImage>()->sprite,
                  s.picture);
    }
    press("Canvas (1)/chooseplayer/back");
    EXPECT_FALSE(onScreen(content::kCharacterPagePath));
    EXPECT_TRUE(onScreen(content::kNewRunPath)) << "back in the hub";
}

TEST_F(HubPages, TheTitlesQuitButtonEndsTheHeadlessLoop) {
    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    const uint64_t start = scene.world.time().frameCount;
    // Sets the baseline: 30 frames asked for, 30 frames run.
    frontend::runHeadless(scene.world, 30);
    EXPECT_EQ(scene.world.time().frameCount, start + 30) << "without a quit the loop runs on";
    // Clicked without a tick in between, so the frame count is still start + 30 when the loop is
    // entered again. Of the 600 frames asked for, none may run.
    ASSERT_TRUE(pointer.click(content::kQuitButtonPath));
    frontend::runHeadless(scene.world, 600);
    EXPECT_EQ(scene.world.time().frameCount, start + 30) << "no frame after the quit";
}

}  // namespace
}  // namespace leafroad_test
