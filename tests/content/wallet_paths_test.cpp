// Every way the game earns or spends one of its four currencies (gold leaves, pet stones, refine
// stones, skin shards), played through the real scenes: what each balance holds afterwards and
// what the page shows, including the stores a balance or a talent level was damaged in, where
// nothing may go below zero and an earning never takes anything away.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/home/hub_advert.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/pet_pages.h"
#include "content/home/talent_upgrade_page.h"
#include "content/run/ad_pages.h"
#include "game/data/balance.h"
#include "game/data/wallet.h"
#include "game/home/redemption.h"
#include "tests/content/hub_actions.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;
using Balances = std::array<int32_t, 4>;  // gold leaves, pet stones, refine stones, skin shards

constexpr std::array<leaf::Currency, 4> kCurrencies = {
    leaf::Currency::GoldLeaves, leaf::Currency::PetStones, leaf::Currency::RefineStones,
    leaf::Currency::SkinShards};

struct Path {
    std::string name;
    Balances given;
    // Anything else the store holds before.
    std::function<void(engine::PreferenceStore&, engine::World&)> also;
    std::function<void(Game&)> play;  // from the title through the earning or the spending
    Balances stored;                  // as the keys hold them afterwards
    std::string label = {};           // a page that shows the balance then; empty for none
    std::string shown = {};
};

const std::string kPetStones = "Canvas (1)/petpage/window/petstrone";
const std::string kRefineStones = std::string(content::kPetCultivationPath) + "/window/xiliastrone";

// A run at level 120 on difficulty 2 with the leaf talent at `talent7`: the continued run is at
// 121 when it ends, which pays 2 x 121 + talent7 leaves; its death advert pays (12 + 1) x 2 +
// talent7 more.
auto runWithLeafTalent(int32_t talent7) {
    return [talent7](engine::PreferenceStore& s, engine::World& w) {
        storeRunAt(s, w, 120);
        s.setInt(key::trouble, 2);
        s.setInt(key::tianfuLv(7), talent7);
    };
}

void settle(Game& g) {
    continueRun(g);
    g.endRun();
}

void watchDeathAdvert(Game& g) {
    settle(g);
    g.press(content::kDeathWatchPath);
    g.ticks(10);
}

auto redeem(int rule) {
    return [rule](Game& g) {
        g.toHub();
        g.press(content::kSkinEntryPath);
        g.typeCode(leaf::loadRedemptionConfig().codes[static_cast<size_t>(rule - 1)].code);
        g.press(content::kCodeRedeemPath);
        g.press(std::string(content::kSkinTipsPath) + "/panel/ok");
        g.press(std::string(content::kSkinPagePath) + "/back");
    };
}

auto spinFor(int slot) {
    return [slot](Game& g) {
        g.toHub();
        g.press(content::kWheelEntryPath);
        g.world.random().script({slot});
        g.press(content::kWheelDrawPath);
        for (int i = 0; i < 60 * 60 && g.store->hasKey(key::wheel_prize); ++i) g.world.tick();
    };
}

auto onPage(const char* entry, std::string button) {
    return [entry, button](Game& g) {
        g.toHub();
        g.press(entry);
        g.press(button);
    };
}

auto cultivate(std::string button) {
    return [button](Game& g) {
        g.toHub();
        g.press(content::kPetEntryPath);
        g.press(content::kPetOpenCultivationPath);
        g.press(button);
    };
}

auto ownedPetAtGrade(int32_t grade) {
    return [grade](engine::PreferenceStore& s, engine::World&) {
        s.setInt(key::petOwned(2), 1);
        s.setInt(key::petLV(2), grade);
    };
}

auto nothing() {
    return [](engine::PreferenceStore&, engine::World&) {};
}

std::vector<Path> paths() {
    const std::string talentUp = content::talentButtonPath(1);
    const std::string hub = content::kBalancePath;
    std::vector<Path> rows = {
        // Earning gold leaves.
        {"settlement", {40, 0, 0, 0}, runWithLeafTalent(3), settle, {285, 0, 0, 0}},
        {"settlement with a damaged leaf talent",
         {40, 0, 0, 0},
         runWithLeafTalent(-100),
         settle,
         {282, 0, 0, 0}},
        {"death advert", {40, 0, 0, 0}, runWithLeafTalent(3), watchDeathAdvert, {314, 0, 0, 0}},
        // A negative stored level once made the advert take leaves away.
        {"death advert with a damaged leaf talent",
         {40, 0, 0, 0},
         runWithLeafTalent(-100),
         watchDeathAdvert,
         {308, 0, 0, 0}},
        {"hub advert",
         {5, 0, 0, 0},
         nothing(),
         [](Game& g) {
             g.toHub();
             g.press(content::kHubAdvertPath);
             g.ticks(10);
         },
         {1005, 0, 0, 0},
         hub,
         "1005"},
        {"leaf-talent levels over the cap refunded",
         {5, 0, 0, 0},
         [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::tianfuLv(7), 52); },
         [](Game& g) {
             g.toHub();
             g.press(content::kTalentEntryPath);
         },
         {2005, 0, 0, 0},
         content::kTalentBalancePath,
         "2005"},
        // The wheel: the spin spends 100 leaves, its prize earns one of the four.
        {"wheel spin with exactly its price",
         {100, 0, 0, 9},
         nothing(),
         spinFor(9),
         {0, 0, 0, 10},
         content::kWheelBalancePath,
         "0"},
        {"wheel with 99 leaves",
         {99, 0, 0, 0},
         nothing(),
         spinFor(5),
         {99, 0, 0, 0},
         content::kWheelBalancePath,
         "99"},
        // Spending gold leaves on talents.
        {"talent",
         {75, 0, 0, 0},
         nothing(),
         onPage(content::kTalentEntryPath, talentUp),
         {65, 0, 0, 0},
         content::kTalentBalancePath,
         "65"},
        {"talent with a leaf short",
         {9, 0, 0, 0},
         nothing(),
         onPage(content::kTalentEntryPath, talentUp),
         {9, 0, 0, 0},
         content::kTalentBalancePath,
         "9"},
        {"talent with a damaged negative balance",
         {-50, 0, 0, 0},
         nothing(),
         onPage(content::kTalentEntryPath, talentUp),
         {-50, 0, 0, 0},
         content::kTalentBalancePath,
         "0"},
        // Pet stones buy pets; pets 1 to 4 cost one.
        {"pet purchase",
         {0, 3, 0, 0},
         nothing(),
         onPage(content::kPetEntryPath, std::string(content::kPetCardPathHead) + "3/buy"),
         {0, 2, 0, 0},
         kPetStones,
         "2"},
        {"pet purchase without stones",
         {0, -4, 0, 0},
         nothing(),
         onPage(content::kPetEntryPath, std::string(content::kPetCardPathHead) + "3/buy"),
         {0, -4, 0, 0},
         kPetStones,
         "0"},
        // Refine stones: a refine costs one, an advance as many as the grade.
        {"refine",
         {0, 0, 9, 0},
         ownedPetAtGrade(3),
         cultivate(content::kPetRefinePath),
         {0, 0, 8, 0},
         kRefineStones,
         "8"},
        {"advance",
         {0, 0, 9, 0},
         ownedPetAtGrade(3),
         cultivate(content::kPetAdvancePath),
         {0, 0, 6, 0},
         kRefineStones,
         "6"},
        {"advance a stone short",
         {0, 0, 2, 0},
         ownedPetAtGrade(3),
         cultivate(content::kPetAdvancePath),
         {0, 0, 2, 0},
         kRefineStones,
         "2"},
        {"refine with a damaged negative count",
         {0, 0, -3, 0},
         ownedPetAtGrade(3),
         cultivate(content::kPetRefinePath),
         {0, 0, -3, 0},
         kRefineStones,
         "0"},
        // Skin shards: ten buy skin 5.
        {"shard exchange",
         {0, 0, 0, 12},
         nothing(),
         onPage(content::kSkinEntryPath, content::kSkinExchangePath),
         {0, 0, 0, 2},
         content::kSkinShardsPath,
         "2"},
        {"shard exchange with a damaged negative count",
         {0, 0, 0, -5},
         nothing(),
         onPage(content::kSkinEntryPath, content::kSkinExchangePath),
         {0, 0, 0, -5},
         content::kSkinShardsPath,
         "0"},
    };
    // Every code that pays gold leaves, by its rule.
    const std::pair<int, int32_t> codes[] = {{3, 1000}, {4, 1000}, {5, 500}, {6, 500},
                                             {7, 200},  {9, 100},  {10, 100}};
    for (const auto& [rule, leaves] : codes)
        rows.push_back({"code of rule " + std::to_string(rule),
                        {7, 0, 0, 0},
                        nothing(),
                        redeem(rule),
                        {7 + leaves, 0, 0, 0},
                        hub,
                        std::to_string(7 + leaves)});
    // Every prize of the wheel, after a spin paid from 130 leaves.
    const Balances prizes[leaf::kWheelSlots] = {
        {30, 3, 4, 9},  {80, 2, 4, 9},  {30, 2, 6, 9},  {110, 2, 4, 9}, {30, 2, 5, 9},
        {618, 2, 4, 9}, {130, 2, 4, 9}, {180, 2, 4, 9}, {40, 2, 4, 9},  {30, 2, 4, 10}};
    for (int slot = 0; slot < leaf::kWheelSlots; ++slot)
        rows.push_back({"wheel prize of slot " + std::to_string(slot),
                        {130, 2, 4, 9},
                        nothing(),
                        spinFor(slot),
                        prizes[slot],
                        content::kWheelBalancePath,
                        std::to_string(prizes[slot][0])});
    return rows;
}

class WalletPaths : public ::testing::TestWithParam<Path> {};

TEST_P(WalletPaths, EachBalanceChangesByTheRuleAndThePageShowsIt) {
    const Path& p = GetParam();
    TempDir dir;
    Game g(dir / "prefs.sqlite");
    for (size_t i = 0; i < kCurrencies.size(); ++i)
        g.store->setInt(leaf::currencyKey(kCurrencies[i]), p.given[i]);
    p.also(*g.store, g.world);
    p.play(g);
    ASSERT_FALSE(HasFatalFailure());
    for (size_t i = 0; i < kCurrencies.size(); ++i)
        EXPECT_EQ(g.store->getInt(leaf::currencyKey(kCurrencies[i])), p.stored[i])
            << leaf::currencyKey(kCurrencies[i]);
    if (!p.label.empty()) {
        g.ticks(1);
        EXPECT_EQ(g.text(p.label), p.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEarningAndSpending, WalletPaths, ::testing::ValuesIn(paths()),
                         rowName<Path>);

}  // namespace
}  // namespace leafroad_test
