// The hero's state machine, its weapon and attack clip, the melee window and projectiles, and the
// settlement of a run at death or at the end-run button.
#include <gtest/gtest.h>

#include <optional>

#include "game/data/pref_keys.h"
#include "tests/game/combat_fixture.h"

namespace leafroad_test {
namespace {

using leaf::playerStateType;

// A hero whose reach of 0.3 covers a blocker 0.1 to its right; clips last one second and the
// frames are half a second long, so the attack clip passes 95 % on its second frame.
struct ReachWorld : CombatWorld {
    // The mask, the reach and the blocker have to be in place before step(), because the first
    // frame already looks for a target and can pass from Run to Attack.
    ReachWorld() {
        hero->parameter.targetLayer = kEnemyMask;
        hero->parameter.attackArea = 0.3f;
        blocker = &addBlocker({0.1f, 0, 0});
        step();
    }
    // The state is updated before the clip advances, so a frame judges the clip by where the
    // previous one left it: 0.5 on the second step, 1.0 on the third.
    void step() { tick(1, 0.5f); }
    engine::GameObject* blocker;
};

TEST(CombatHeroStates, RunsAttacksAndRunsAgain) {
    ReachWorld w;
    // The first frame entered Run, its update found the blocker, and the clip reached 0.5.
    EXPECT_TRUE(w.hero->inState(playerStateType::Attack));
    EXPECT_FALSE(w.hero->parameter.move);
    EXPECT_EQ(w.animator->currentState().name, "attack");
    EXPECT_TRUE(w.world.log().contains("playero"));
    w.step();  // reads 0.5 and stays; the clip reaches 1.0
    EXPECT_TRUE(w.hero->inState(playerStateType::Attack));
    w.step();  // reads 1.0: back to Run, whose next update attacks again
    EXPECT_TRUE(w.hero->inState(playerStateType::Run));
    EXPECT_TRUE(w.hero->parameter.move);
    w.step();
    EXPECT_TRUE(w.hero->inState(playerStateType::Attack));
}

TEST(CombatHeroStates, LeavingReachEndsTheAttack) {
    ReachWorld w;
    // The next frame reads the clip at only 0.5, and 2 is far beyond the reach of 0.3, so the lost
    // target is the one condition that can send the hero back to Run.
    w.blocker->transform.localPosition.x = 2;
    // Emptied so that the run line found below has to come from this return to Run, not from the
    // first frame.
    w.world.log().clearCaptured();
    w.step();
    EXPECT_TRUE(w.hero->inState(playerStateType::Run));
    EXPECT_TRUE(w.world.log().contains("player run"));
}

TEST(CombatHeroStates, AttackSpeedSetsTheClipSpeed) {
    CombatWorld w;
    // The speed factor and the attack speed multiply: 2 x 150 / 100 gives the 3.0 below. Both are
    // set before begin(), whose frame already enters Attack.
    w.run->Multiplier = 2;
    w.hero->parameter.targetLayer = kEnemyMask;
    w.hero->parameter.attackArea = 0.3f;
    w.hero->parameter.attackspeed = 150;
    w.addBlocker({0.1f, 0, 0});
    w.begin();
    ASSERT_TRUE(w.hero->inState(playerStateType::Attack));
    EXPECT_FLOAT_EQ(w.animator->speed, 3.0f);
}

TEST(CombatHeroStates, DyingAsTheAttackEndsStaysInDeath) {
    ReachWorld w;
    // Leaves the clip at 1.0, so that the frame under test reads it as finished. Without this step
    // it would read 0.5, and only the lost target would call for Run.
    w.step();
    ASSERT_TRUE(w.hero->inState(playerStateType::Attack));
    w.hero->parameter.health = 0;
    // Both ways back to Run hold in this frame: the clip is read past 95 % and the target left.
    w.blocker->transform.localPosition.x = 2;
    // Death has to outrank both returns to Run; if either were applied after it in the same frame,
    // a hero without health would go on running.
    w.step();
    EXPECT_TRUE(w.hero->inState(playerStateType::Death));
    EXPECT_EQ(w.animator->currentState().name, "dead");
    w.hero->parameter.health = 50;  // healing does not bring the hero back
    w.step();
    EXPECT_TRUE(w.hero->inState(playerStateType::Death));
}

TEST(CombatHeroStates, DeathSettlesTheRun) {
    CombatWorld w;
    engine::GameObject& page = w.world.create("deadpage");
    page.setActive(false);
    w.run->deadpage = page.handle();
    // No difficulty or talent level is set here, so the payment is the plain level number, 40.
    w.run->LvNumber = 40;
    w.store->setString(leaf::prefkey::PlayData, "{}");
    w.begin();
    w.hero->parameter.health = 0;
    w.tick();
    EXPECT_TRUE(w.hero->inState(playerStateType::Death));
    EXPECT_TRUE(page.activeSelf());
    EXPECT_EQ(w.store->getInt(leaf::prefkey::gold_leaf), 40);
    EXPECT_FALSE(w.store->hasKey(leaf::prefkey::PlayData));
    // Three more frames are spent in Death; paying on each of them would bring the total to 160.
    w.tick(3);  // settled once
    EXPECT_EQ(w.store->getInt(leaf::prefkey::gold_leaf), 40);
}

// An empty weapon means that no piece is equipped, and only then does the skin's weapon name
// decide. The first case pairs a bow with a sword skin: the reach is 3 and the clip is the bow's,
// so the piece outranks the skin.
struct WeaponCase {
    const char* name;
    std::optional<leaf::Wtype> weapon;
    const char* skinWeapon;
    float reach;
    const char* clip;
};

// The designer's reach is 3 before the weapon is looked at.
const WeaponCase kWeapons[] = {
    {"a bow shoots", leaf::Wtype::Bow, "Sword_2", 3.0f, "attackbow"},
    {"a staff casts", leaf::Wtype::Staff, "", 3.0f, "attackfashi"},
    {"a sword strikes close", leaf::Wtype::Sword, "", 0.3f, "attack"},
    {"the skin's wand casts", std::nullopt, "Ward_1", 3.0f, "attackfashi"},
    {"the skin's sword strikes close", std::nullopt, "Sword_2", 0.3f, "attack"},
    {"another skin weapon shoots", std::nullopt, "Bow_3", 3.0f, "attackbow"},
    {"with neither the reach stays", std::nullopt, "", 3.0f, "attackbow"},
};

TEST(CombatHeroStates, WeaponDecidesReachAndClip) {
    for (const WeaponCase& c : kWeapons) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.carry().player_itemList11 = c.skinWeapon;
        engine::GameObject& hand = w.world.create("hand");
        auto& sprite = hand.add<engine::SpriteRenderer>();
        w.hero->weapons = hand.handle();
        w.hero->parameter.attackArea = 3.0f;
        w.begin();
        // The piece is equipped after begin(), so the tick below has to pick up a weapon that
        // arrives during the run, with its reach, clip and icon.
        if (c.weapon) {
            leaf::Weaponsinfo piece;
            piece.Wtype = *c.weapon;
            piece.icon = "weapon icon";
            w.run->CequipData.playerWea.weapons = piece;
        }
        w.tick();
        EXPECT_FLOAT_EQ(w.hero->parameter.attackArea, c.reach);
        EXPECT_EQ(w.hero->attackAnimation(), c.clip);
        EXPECT_EQ(sprite.sprite, c.weapon ? "weapon icon" : c.skinWeapon);
    }
}

// jinzhan() opens the window and the ticks count jinzhantime down. The tick that empties it leaves
// the window open; the next one finds the time used up, closes the window and puts 0.01 back.
TEST(CombatHeroStates, MeleeWindowClosesOnTheTickAfterItsTime) {
    CombatWorld w;
    w.begin();
    w.hero->jinzhan();
    EXPECT_EQ(w.hero->jinzhanAttack, 1);
    w.tick();  // uses up the 0.01 seconds
    EXPECT_EQ(w.hero->jinzhanAttack, 1);
    w.tick();
    EXPECT_EQ(w.hero->jinzhanAttack, 0);
    EXPECT_FLOAT_EQ(w.hero->jinzhantime, 0.01f);
    EXPECT_TRUE(w.world.log().contains("jinzhan attack end"));
}

TEST(CombatHeroStates, AnimationEventsSpawnProjectiles) {
    CombatWorld w;
    auto shot = [](const char* name) {
        return std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{name, [](engine::GameObject&) {}});
    };
    w.hero->arrow = shot("arrow");
    w.hero->arrow3 = shot("arrow3");
    w.hero->parameter.attackArea = 0.3f;
    w.begin();
    EXPECT_TRUE(w.unit->sendMessage("arrowAttack"));
    engine::GameObject* spawned = w.world.find("arrow3(Clone)");
    ASSERT_NE(spawned, nullptr);  // close reach fires the close-range shot
    EXPECT_FLOAT_EQ(spawned->position().y, 0.35f);
    EXPECT_FLOAT_EQ(spawned->transform.localEuler.z, 134.12f);
    EXPECT_TRUE(w.world.log().contains("弓箭攻击"));
    // No tick comes between this line and the call, so the reach written here is the one that
    // selects the shot.
    w.hero->parameter.attackArea = 3.0f;
    w.hero->arrowAttack();
    EXPECT_NE(w.world.find("arrow(Clone)"), nullptr);
}

// The gain is LvNumber times 1, 2 or 4 for difficulty 1, 2 or 3, plus the level of talent 7, which
// is not multiplied: 40 x 4 + 5 = 165. LvNumber 39 earns nothing, talent included, while 40 pays.
// The level shown is one less than LvNumber but does not go below 0.
struct SettleCase {
    const char* name;
    int32_t LvNumber;
    int trouble;
    int talent7;
    // Empty leaves the key unset before the run; an empty maxlv means that the key must still be
    // absent afterwards.
    std::optional<int> earlierMaxlv;
    int32_t gain;
    std::optional<int> maxlv;
    int32_t shown;  // the level the message names: the one the top bar showed
};

const SettleCase kSettlements[] = {
    {"level 38 pays nothing", 39, 1, 5, 120, 0, 120, 38},
    {"level 39 on difficulty 1", 40, 1, 5, std::nullopt, 45, 40, 39},
    {"difficulty 2 doubles", 40, 2, 5, std::nullopt, 85, 40, 39},
    {"difficulty 3 quadruples", 40, 3, 5, std::nullopt, 165, 40, 39},
    {"a later, lower run replaces maxlv", 45, 1, 0, 120, 45, 45, 44},
    {"before the first level", 0, 1, 5, std::nullopt, 0, std::nullopt, 0},
};

TEST(CombatHeroStates, Settlement) {
    for (const SettleCase& c : kSettlements) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.store->setInt(leaf::prefkey::trouble, c.trouble);
        w.store->setInt(leaf::prefkey::tianfuLv(7), c.talent7);
        w.store->setInt(leaf::prefkey::gold_leaf, 100);
        if (c.earlierMaxlv) w.store->setInt(leaf::prefkey::maxlv, *c.earlierMaxlv);
        w.store->setString(leaf::prefkey::PlayData, "{}");
        engine::GameObject& page = w.world.create("deadpage");
        page.setActive(false);
        auto label = [&] {
            return w.world.create("label", &page)
                .add<engine::UiText>()
                .gameObject()
                .ref<engine::UiText>();
        };
        w.run->deadpage = page.handle();
        w.run->deadnumber = label();
        w.run->deadtext = label();
        w.run->LvNumber = c.LvNumber;

        w.run->Allend();

        std::string gain = std::to_string(c.gain);
        EXPECT_TRUE(page.activeSelf());
        EXPECT_EQ(w.run->deadnumber->text, "X" + gain);
        EXPECT_EQ(w.run->deadtext->text,
                  "冒险者非常抱歉您的冒险失败了，\n您目前达到的关卡为第" + std::to_string(c.shown) +
                      "关,期待您的再次冒险！\n本次你的关卡结算获得金叶子X" + gain);
        EXPECT_EQ(w.store->getInt(leaf::prefkey::gold_leaf), 100 + c.gain);
        // Presence is checked apart from the value: a run that earns nothing must neither create
        // the key nor replace an earlier 120.
        EXPECT_EQ(w.store->hasKey(leaf::prefkey::maxlv), c.maxlv.has_value());
        if (c.maxlv) {
            EXPECT_EQ(w.store->getInt(leaf::prefkey::maxlv), *c.maxlv);
        }
        EXPECT_FALSE(w.store->hasKey(leaf::prefkey::PlayData));
        EXPECT_EQ(w.world.log().contains("gold_leaf:" + std::to_string(100 + c.gain)), c.gain > 0);
    }
}

}  // namespace
}  // namespace leafroad_test
