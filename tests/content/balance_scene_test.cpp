// One changed entry of the balance, played in the real scenes: the figures a player meets (the
// first boss, a late wave's enemy, the hero's growth, the talent page's prices, the wheel's
// prizes, the settlement's leaves) change where that entry says and nowhere else.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/talent_upgrade_page.h"
#include "content/home/title_scene.h"
#include "content/run/talent_page.h"
#include "engine/core/resources.h"
#include "engine/ui/pointer.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

using Figures = std::map<std::string, std::string>;
using BalancePtr = std::shared_ptr<const leaf::Balance>;

// Five levels of the leaf talent, so that its share of the settlement shows.
constexpr int32_t kLeafTalentLevel = 5;

// A run scene under `balance`, past the talent pick and the first wave, about to start the
// level whose next level number is `next`.
struct RunAt {
    // The balance and the stored talent level are set before the scene loads, so that the scene
    // starts with both in place. LvNumber runs one ahead of the level being played: with next = 10
    // it is set to 9, and the tick after that starts level 9.
    RunAt(const BalancePtr& balance, int32_t next) {
        leaf::useBalance(scene.world.resources(), balance);
        scene.store->setInt(leaf::prefkey::tianfuLv(7), kLeafTalentLevel);
        scene.load();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(pointer.click(content::kFirstOfferPath));
        scene.world.tick();
        endWave(scene.world, scene.run());
        scene.run().LvNumber = next - 1;
        scene.world.tick();
    }

    RunSceneWorld scene;
    // Must stay below scene: members are built in the order they are declared, and the pointer is
    // built from scene.world.
    engine::UiPointer pointer{scene.world};
};

// The observers return void and fill a map passed in, since ASSERT macros need a void function.
// Next level number 10 means level 9, where the first boss stands. The hero is read in the same
// run, after the growth of the levels started so far.
void observeFirstBoss(const BalancePtr& balance, Figures& out) {
    RunAt at(balance, 10);
    engine::GameObject* boss = at.scene.world.find("boss(Clone)");
    ASSERT_NE(boss, nullptr);
    const leaf::BossParameter& p = boss->getInChildren<leaf::BossFSM>()->parameter;
    out["boss health"] = std::to_string(p.maxhealth);
    out["boss attack"] = std::to_string(p.attack);
    const leaf::playerParameter& hero = at.scene.hero().parameter;
    out["hero attack at level 9"] = std::to_string(hero.attack);
    out["hero maximum health at level 9"] = std::to_string(hero.maxhealth);
}

// Level 44 (next level number 45) is past the first growth band; ending the run there pays.
void observeLateWaveAndSettlement(const BalancePtr& balance, Figures& out) {
    RunAt at(balance, 45);
    std::vector<engine::GameObject*> units = roadUnits(at.scene.world);
    ASSERT_FALSE(units.empty());
    const leaf::Parameter& p = units.front()->getInChildren<leaf::FSM>()->parameter;
    // Counted right after the tick that started the level, before any enemy can be killed by
    // further play.
    out["wave enemies"] = std::to_string(units.size());
    out["enemy health"] = std::to_string(p.maxhealth);
    out["enemy attack"] = std::to_string(p.attack);
    // Ends the run as a player would, through the menu, its end button and the confirmation, so
    // the settlement shown is the one the scene itself works out.
    ASSERT_TRUE(at.pointer.click("Canvas/menuButton"));
    at.scene.world.tick();
    ASSERT_TRUE(at.pointer.click("Canvas/menu/settings/endrun"));
    ASSERT_TRUE(at.pointer.click("Canvas/menu/endconfirm/panel/yes"));
    at.scene.world.tick();
    out["leaves settled"] = at.scene.run().deadnumber->text;
}

// The hub's talent page, then its lucky wheel.
void observeHubPages(const BalancePtr& balance, Figures& out) {
    RunSceneWorld scene;
    // Set before the title scene loads, so the hub pages opened later are built under this
    // balance.
    leaf::useBalance(scene.world.resources(), balance);
    engine::UiPointer pointer(scene.world);
    scene.store->setInt(leaf::prefkey::tianfuLv(7), kLeafTalentLevel);
    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    for (const char* path : {content::kStartButtonPath, content::kTalentEntryPath}) {
        ASSERT_TRUE(pointer.click(path)) << path;
        scene.world.tick();
        scene.world.tick();
    }
    // Talents 1 and 7 each have a case that changes their price. No case touches talent 9, so a
    // change that spills over to it shows up as an unexpected figure.
    for (int n : {1, 7, 9})
        out["talent " + std::to_string(n) + " line"] =
            scene.world.findComponent<engine::UiText>(content::talentLinePath(n))->text;
    // The talent page is closed before the wheel's entry is pressed.
    for (const char* path : {"Canvas (1)/tianfu/back", content::kWheelEntryPath}) {
        ASSERT_TRUE(pointer.click(path)) << path;
        scene.world.tick();
    }
    const std::string wheel = std::string(content::kWheelPagePath) + "/window/wheel/";
    auto shown = [&](const std::string& path) {
        return scene.world.findComponent<engine::UiText>(wheel + path)->text;
    };
    // Slots count from 0, so slot 5 shows the sixth entry of the balance's prizes.
    out["wheel slot 5"] = shown("rewardImgTran/slot5/name");
    out["wheel price"] = shown("drawBtn/price");
}

// Each observer builds its own scene and world, so nothing played in one reaches the figures of
// the next.
Figures observe(const BalancePtr& balance) {
    Figures out;
    observeFirstBoss(balance, out);
    observeLateWaveAndSettlement(balance, out);
    observeHubPages(balance, out);
    return out;
}

// The figures that differ from `base`, as "name: before -> after".
std::vector<std::string> changes(const Figures& base, const Figures& now) {
    // The same observers fill both maps, so each name in now is expected in base; at() throws for
    // one that is not. The result follows the map's name order.
    std::vector<std::string> out;
    for (const auto& [name, value] : now)
        if (base.at(name) != value) out.push_back(name + ": " + base.at(name) + " -> " + value);
    return out;
}

// The shipped balance is observed once as the base. Each case then lays its JSON over that
// balance, replays all the observers and compares the complete list of differences, so a figure
// that moves without being expected fails the case just as a missing change does.
TEST(BalanceInScenes, AChangedEntryChangesExactlyItsFigures) {
    engine::Resources resources;
    const BalancePtr shipped = leaf::loadBalance(resources);
    const Figures base = observe(shipped);
    // The shipped figures, as the rules state them.
    EXPECT_EQ(base.at("boss health"), "8000");
    EXPECT_EQ(base.at("boss attack"), "250");
    EXPECT_EQ(base.at("talent 1 line"), "等级：0 升级消耗：10叶");
    EXPECT_EQ(base.at("leaves settled"), "X50");  // 45 leaves for the level, 5 for the talent

    struct Case {
        const char* name;
        const char* changes;
        std::vector<std::string> expected;
    };
    // An empty {} in a list keeps that entry as shipped and only holds its place, so six of them
    // lead to talent 7. The settlement at next level number 45 pays 45 leaves plus 5 for the
    // talent's five levels. Three leaves per level give 135 + 5 = 140, four per talent level give
    // 45 + 20 = 65, and a first paying level of 46 gives 0, the talent's share included. Boss
    // health triples from 8000 to 24000.
    const Case cases[] = {
        {"the first boss's health on difficulty 1",
         R"({"bosses": {"difficulty": [{"health": 3}]}})",
         {"boss health: 8000 -> 24000"}},
        {"the bosses' attack per level",
         R"({"bosses": {"attackPerLevel": 12}})",
         {"boss attack: 250 -> 270"}},
        {"the waves' attack per level",
         R"({"waves": {"attackPerLevel": 11}})",
         {"enemy attack: 510 -> 555"}},
        {"the first growth band's health on difficulty 1",
         R"({"waves": {"growth": [{"hp": 150}]}})",
         {"enemy health: " + base.at("enemy health") + " -> " +
          std::to_string(std::stoll(base.at("enemy health")) + 50 * 44)}},
        {"the most enemies a wave sends",
         R"({"waves": {"mostEnemies": 6}})",
         {"wave enemies: 10 -> 6"}},
        {"the hero's attack at each level start",
         R"({"levelUp": {"attack": 15}})",
         {"hero attack at level 9: " + base.at("hero attack at level 9") + " -> " +
          std::to_string(std::stoll(base.at("hero attack at level 9")) + 2 * 5)}},
        {"the attack talent's first price",
         R"({"talents": {"prices": [{"firstPrice": 15}]}})",
         {"talent 1 line: 等级：0 升级消耗：10叶 -> 等级：0 升级消耗：15叶"}},
        {"the leaf talent's flat price",
         R"({"talents": {"prices": [{}, {}, {}, {}, {}, {}, {"flatPrice": 900}]}})",
         {"talent 7 line: 等级：5 升级消耗：1000叶 -> 等级：5 升级消耗：900叶"}},
        {"the leaves a level pays on difficulty 1",
         R"({"settlement": {"difficulty": [{"leavesPerLevel": 3}]}})",
         {"leaves settled: X50 -> X140"}},
        {"the leaves a level of the leaf talent pays",
         R"({"talents": {"perLevel": {"leaves": 4}}})",
         {"leaves settled: X50 -> X65"}},
        {"the first level that pays",
         R"({"settlement": {"fromLevel": 46}})",
         {"leaves settled: X50 -> X0"}},
        {"a prize of the wheel",
         R"({"wheel": {"prizes": [{}, {}, {}, {}, {}, {"amount": 600}]}})",
         {"wheel slot 5: 金叶子×588 -> 金叶子×600"}},
        {"the wheel's price",
         R"({"wheel": {"spinPrice": 120}})",
         {"wheel price: 100金叶子/次 -> 120金叶子/次"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the shipped balance each time, so changes do not pile up from case to case.
        const BalancePtr changed = leaf::changedBalance(*shipped, c.changes, "changes.json");
        EXPECT_EQ(changes(base, observe(changed)), c.expected);
    }
}

}  // namespace
}  // namespace leafroad_test
