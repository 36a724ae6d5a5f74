// The loop between runs, played headless through the real scenes: a run's settlement pays gold
// leaves once however it ends, the leaves buy talent levels in the hub, and the next run's hero
// starts stronger by exactly what those levels give.
#include <gtest/gtest.h>

#include <string>

#include "content/home/talent_upgrade_page.h"
#include "content/run/settlement_page.h"
#include "content/run/talent_page.h"
#include "game/data/pref_keys.h"
#include "tests/helpers/pointer_play.h"

namespace leafroad_test {
namespace {

class MetaLoop : public ::testing::Test, public PointerPlay {
protected:
    // Takes the first run talent, lets the run reach `LvNumber` and ends it from the menu.
    void endRunAt(int32_t LvNumber) {
        press(content::kFirstOfferPath);
        scene.run().LvNumber = LvNumber;
        endRunFromMenu();
    }

    leaf::playerParameter heroStats() { return scene.hero().parameter; }
};

TEST_F(MetaLoop, ARunEndedAndThenLostPaysItsLeavesOnce) {
    startRun();
    endRunAt(45);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 45);
    EXPECT_EQ(scene.run().deadnumber->text, "X45");

    scene.hero().parameter.health = 0;
    scene.world.setTimeScale(1);
    for (int i = 0; i < 30; ++i) scene.world.tick();
    ASSERT_TRUE(scene.hero().inState(leaf::playerStateType::Death));
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 45) << "the death settles nothing";
    EXPECT_EQ(scene.run().deadnumber->text, "X45");
}

TEST_F(MetaLoop, SettledLeavesBuyTalentsThatTheNextHeroStartsWith) {
    startRun();
    const leaf::playerParameter before = heroStats();
    endRunAt(60);
    ASSERT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 60);
    press(content::kSettlementButtonPath);
    ASSERT_EQ(scene.world.sceneName(), content::kTitleScene);

    press(content::kStartButtonPath);
    press(content::kTalentEntryPath);
    // 10 + 20 for two levels of attack, 10 each for the first of defence, health and birds.
    for (int talent : {1, 1, 2, 3, 6}) press(content::talentButtonPath(talent));
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 0);
    press("Canvas (1)/tianfu/back");
    press(content::kNewRunPath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);

    const leaf::playerParameter after = heroStats();
    EXPECT_EQ(after.attack, before.attack + 2 * 100);
    EXPECT_EQ(after.Defensive, before.Defensive + 20);
    EXPECT_EQ(after.maxhealth, before.maxhealth + 500);
    EXPECT_EQ(after.health, before.health + 500);
    EXPECT_EQ(after.callattackadd, before.callattackadd + 300);
    EXPECT_EQ(after.reply, before.reply);
    EXPECT_EQ(after.vampire, before.vampire);
    EXPECT_EQ(after.behurt, before.behurt);
}

}  // namespace
}  // namespace leafroad_test
