// The built-in player on the real run scene, pressing through the pointer: the talent its ranking
// prefers, the boss reward, a chest page full of results, the warehouse, the shop and, when it
// takes adverts, the settlement's advert to its end and on to the title.
#include <gtest/gtest.h>

#include <vector>

#include "content/player/player_policy.h"
#include "content/run/combat_kit.h"
#include "content/run/settlement_page.h"
#include "content/run/talent_page.h"
#include "engine/platform/platform.h"
#include "game/combat/unit_machine.h"
#include "game/data/inventory_add.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/services/desktop_ads.h"
#include "game/skills/rooltianfu.h"
#include "game/skills/skillManager.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

constexpr int kThinkTicks = 60;  // a pause of one second

class PlayerPolicyRun : public ::testing::Test {
protected:
    void start(content::PolicyOptions options = {}) {
        policy = &content::startPlayerPolicy(scene.world, options);
        scene.load();
    }

    // Ticks while `shown` holds, at most `limit` ticks; returns how many it took.
    template <class Shown>
    int ticksWhile(Shown shown, int limit) {
        int n = 0;
        while (shown() && n < limit) {
            scene.world.tick();
            ++n;
        }
        return n;
    }
    int untilStarted() {
        return ticksWhile([&] { return scene.run().LvNumber == 0; }, 10 * kThinkTicks);
    }

    RunSceneWorld scene;
    content::PlayerPolicy* policy = nullptr;
};

TEST_F(PlayerPolicyRun, TakesTheOfferItsRankingPrefersAfterThePageWasShown) {
    content::PolicyOptions options;
    options.thinkTime = 1;
    start(options);
    for (size_t wanted = 0; wanted < 3; ++wanted) {
        SCOPED_TRACE(wanted);
        if (wanted > 0) scene.load();  // a new run, with a new draw
        auto* draw = scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
        const int32_t offered = draw->arrays[wanted];
        // The wanted offer heads the ranking; the others are not in it.
        options.talentRank.fill(0);
        options.talentRank[0] = offered;
        policy->options = options;
        const int waited = untilStarted();
        EXPECT_GE(waited, kThinkTicks - 2);
        EXPECT_LE(waited, kThinkTicks + 2);
        EXPECT_EQ(policy->talentTaken(), offered);
        EXPECT_EQ(draw->TalentIcons->sprite, leaf::rooltianfu::iconOf(offered));
    }
}

// The stand-in page stays after it paid, as a person would close it; the player closes it too and
// goes on from the settlement page to the title, instead of waiting for ever.
TEST_F(PlayerPolicyRun, WatchesTheSettlementAdvertClosesItAndGoesHome) {
    leaf::DesktopAds ads{scene.world};
    engine::Platform platform;
    platform.makeAdBridge = [&ads](engine::ObjectHandle h) { return ads.make(h); };
    scene.world.setPlatform(&platform);
    scene.world.create("save").add<leaf::save>().startgame = 1;
    scene.world.tick();
    content::PolicyOptions options;
    options.takeAds = true;
    start(options);
    untilStarted();
    ASSERT_TRUE(scene.playToShop(5, 60));
    scene.run().Allend();
    const int waited =
        ticksWhile([&] { return scene.world.sceneName() == "playscence"; }, 20 * kThinkTicks);
    EXPECT_LT(waited, 20 * kThinkTicks) << "the player stayed on the settlement page";
    // Level 6 on difficulty 1 settles nothing, and its advert pays one leaf.
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 1) << "the advert paid once";
    scene.world.setPlatform(nullptr);
}

TEST_F(PlayerPolicyRun, OpensTheBossChestAndGoesOn) {
    start();
    untilStarted();
    // As the boss's death leaves it.
    scene.run().nowempty = scene.run().EmptyNum = 1;
    scene.run().pausegame = true;
    scene.world.instantiate(content::combatKit(scene.world).bossChest, {1.5f, -2, 0});
    scene.hero().parameter.move = true;
    const int32_t coins = scene.run().coins;
    bool pageSeen = false;
    ticksWhile(
        [&] {
            pageSeen |= scene.world.find("Canvas/Bossresult") != nullptr;
            return !pageSeen || scene.world.find("Canvas/Bossresult");
        },
        60 * 40);
    ASSERT_TRUE(pageSeen) << "the chest never reached the hero";
    EXPECT_EQ(scene.world.find("Canvas/Bossresult"), nullptr);
    EXPECT_GT(scene.run().coins, coins);
    EXPECT_FALSE(scene.run().pausegame);
}

// At a shop stop with chests to open, coins for some offers and a piece better than the worn
// one, the player leaves with every chest opened, every results page closed, the piece worn, the
// rest recycled, and the offers bought that it could afford.
TEST_F(PlayerPolicyRun, ClearsTheChestsTheWarehouseAndTheShopBeforeLeaving) {
    start();
    untilStarted();
    ASSERT_TRUE(scene.playToShop(5, 20));
    leaf::playerFSM& hero = scene.hero();
    leaf::gamecontrol& run = scene.run();
    // More chests than one results window holds, so its pages fill.
    hero.parameter.boxnumber = 123;
    const int32_t price = leaf::skillPrice(leaf::balanceOf(scene.world).skills, run.LvNumber);
    leaf::Weaponsinfo sword;
    sword.itemName = "试炼之剑";
    sword.icon = "icon_sword_1";
    sword.type = leaf::Weaponstype::Weapons;
    sword.Quality = 4;
    sword.attack = 1 << 30;
    ASSERT_EQ(leaf::addPiece(run.CequipData, sword, run.coins).outcome, leaf::AddOutcome::Stored);
    int64_t levelsBefore = 0;
    for (const auto& s : hero.skills) levelsBefore += s.skillLV;

    bool resultsSeen = false;
    int32_t coinsAtLeave = 0;
    const int waited = ticksWhile(
        [&] {
            resultsSeen |= scene.world.find("Canvas/boxpage/openresult") != nullptr;
            // Chest coins and recycling pay first; two offers' worth is what is left to spend.
            if (hero.parameter.boxnumber == 0 && run.CequipData.itemsNumber == 0 &&
                coinsAtLeave == 0) {
                coinsAtLeave = 2 * price + price / 2;
                run.coins = coinsAtLeave;
            }
            return scene.shopShown();
        },
        60 * 120);
    ASSERT_LT(waited, 60 * 120) << "still in the shop, waiting at " << policy->lastTarget();
    EXPECT_TRUE(resultsSeen);
    EXPECT_EQ(hero.parameter.boxnumber, 0);
    EXPECT_EQ(scene.world.find("Canvas/boxpage"), nullptr);
    EXPECT_EQ(scene.world.find("Canvas/equipment"), nullptr);
    ASSERT_TRUE(run.CequipData.playerWea.weapons.has_value());
    EXPECT_EQ(run.CequipData.playerWea.weapons->itemName, "试炼之剑");
    EXPECT_EQ(run.CequipData.itemsNumber, 0) << "the rest is recycled";
    int64_t levelsAfter = 0;
    for (const auto& s : hero.skills) levelsAfter += s.skillLV;
    EXPECT_EQ(levelsAfter - levelsBefore, 2);
    EXPECT_EQ(run.coins, coinsAtLeave - 2 * price);
    EXPECT_FALSE(run.pausegame);
}

// An offer that takes away more health than the hero has is passed over; the others are bought.
TEST_F(PlayerPolicyRun, PassesOverAShopSkillThatWouldKillTheHero) {
    content::PolicyOptions options;
    options.thinkTime = 0.5f;  // time to set the offers before the first press
    start(options);
    untilStarted();
    ASSERT_TRUE(scene.playToShop(5, 20));
    scene.world.tick();  // the shop draws its offers as it opens
    leaf::playerFSM& hero = scene.hero();
    leaf::gamecontrol& run = scene.run();
    auto* shop = run.shoppage->get<leaf::skillManager>();
    ASSERT_NE(shop, nullptr);
    auto positionOf = [&](uint32_t itemId) {
        for (size_t i = 0; i < hero.skills.size(); ++i)
            if (hero.skills[i].itemId == itemId) return static_cast<int32_t>(i + 1);
        return 0;
    };
    constexpr uint32_t kCostsHealth = 39, kSafe[] = {2, 3};  // 39: max health -2000
    shop->arrays = {positionOf(kCostsHealth), positionOf(kSafe[0]), positionOf(kSafe[1])};
    // A hero of level 5 has less health than the skill takes.
    ASSERT_LT(hero.parameter.maxhealth, 2000);
    run.coins = 10 * leaf::skillPrice(leaf::balanceOf(scene.world).skills, run.LvNumber);
    ticksWhile([&] { return scene.shopShown(); }, 60 * 60);
    EXPECT_FALSE(scene.shopShown()) << "waiting at " << policy->lastTarget();
    EXPECT_EQ(hero.skills[static_cast<size_t>(positionOf(kCostsHealth) - 1)].skillLV, 0);
    for (uint32_t safe : kSafe)
        EXPECT_EQ(hero.skills[static_cast<size_t>(positionOf(safe) - 1)].skillLV, 1) << safe;
    EXPECT_GT(hero.parameter.health, 0);
}

// The first wave is held far from the hero, so that no one reaches anyone; a case may take a
// point of health from one side every so often. A fight where nothing is lost for a minute is
// ended from the pause menu; a loss now and then keeps it going.
struct StandOff {
    const char* what;
    int lossEverySeconds;  // 0: nothing is ever lost
    bool heroLoses;
    bool stalemate;
    bool spareLoses = false;  // an enemy made after the wave, not the wave's own
};

TEST(PlayerPolicyStandOff, EndsAFightInWhichNothingLosesHealthForAMinute) {
    const StandOff cases[] = {
        {"nothing is lost", 0, false, true},
        {"an enemy loses a point every 50 s", 50, false, false},
        {"the hero loses a point every 50 s", 50, true, false},
        {"an enemy made after the wave loses a point every 50 s", 50, false, false, true},
    };
    for (const StandOff& c : cases) {
        SCOPED_TRACE(c.what);
        RunSceneWorld scene;
        const content::PlayerPolicy& policy = content::startPlayerPolicy(scene.world);
        scene.load();
        for (int i = 0; i < 600 && scene.run().LvNumber == 0; ++i) scene.world.tick();
        auto enemies = [&] {
            std::vector<leaf::UnitMachine*> out;
            scene.world.forEachObject([&](engine::GameObject& o) {
                if (auto* u = o.get<leaf::UnitMachine>()) out.push_back(u);
            });
            return out;
        };
        leaf::UnitMachine* spare = nullptr;
        if (c.spareLoses) {
            ASSERT_FALSE(scene.run().emptyobjects.empty());
            engine::GameObject& unit =
                scene.world.instantiate(scene.run().emptyobjects.begin()->second, {4.7f, -2.0f, 0});
            spare = unit.getInChildren<leaf::UnitMachine>();
            ASSERT_NE(spare, nullptr);
        }
        constexpr int kLimit = 60 * 150;
        int ticks = 0;
        for (; ticks < kLimit && !policy.stalemated(); ++ticks) {
            for (leaf::UnitMachine* u : enemies())
                u->gameObject().setPosition({40, u->gameObject().position().y, 0});
            if (c.lossEverySeconds > 0 && ticks > 0 && ticks % (60 * c.lossEverySeconds) == 0) {
                if (c.heroLoses)
                    --scene.hero().parameter.health;
                else if (spare)
                    --spare->record().health;
                else if (auto all = enemies(); !all.empty())
                    --all.front()->record().health;
            }
            scene.world.tick();
        }
        if (!c.stalemate) {
            EXPECT_EQ(ticks, kLimit) << "ended though health was lost";
            EXPECT_GT(scene.run().nowempty, 0);
            continue;
        }
        // A minute after the wave came, not at once; then through the menu's end button.
        EXPECT_GT(ticks, 60 * 60);
        EXPECT_LT(ticks, 60 * 70);
        for (int i = 0; i < 120 && !scene.world.find(content::kSettlementButtonPath); ++i)
            scene.world.tick();
        EXPECT_NE(policy.inputLog().find("Canvas/menu/settings/endrun"), std::string::npos)
            << policy.inputLog();
        EXPECT_NE(scene.world.find(content::kSettlementButtonPath), nullptr);
    }
}

TEST_F(PlayerPolicyRun, StaysAcrossSceneLoads) {
    start();
    untilStarted();
    scene.load();  // a new run scene, whose talent page the same player answers
    untilStarted();
    EXPECT_EQ(scene.run().LvNumber, 2);
    size_t picks = 0;
    for (size_t at = 0; (at = policy->inputLog().find("Talentbox", at)) != std::string::npos; ++at)
        ++picks;
    EXPECT_EQ(picks, 2u) << policy->inputLog();
}

}  // namespace
}  // namespace leafroad_test
