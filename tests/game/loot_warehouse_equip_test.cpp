// Wearing pieces: the stats each kind moves onto the hero and off again, the run talents' armour
// bonuses, the health cut of a swap, and equipping from the lists without losing or doubling a
// piece, up to a full 2,000-piece warehouse.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "game/loot/equipping.h"
#include "game/loot/warehouse_lists.h"
#include "tests/game/loot_warehouse_fixture.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::Weaponstype;

// What wearing changed on the hero.
struct Delta {
    // The tables below fill these fields by position and leave the rest zero, so their order is
    // part of every expected row. For example {300, 0, 0, 0, 20, 6} means attack 300, attackspeed
    // 20 and vampire 6.
    int64_t attack = 0, maxhealth = 0, Defensive = 0, health = 0;
    int32_t attackspeed = 0, vampire = 0, behurt = 0, miss = 0, execution = 0, reply = 0,
            killReply = 0;
    float damageFree = 0;
};

// `a` is the hero before and `b` after, so a gain is positive. The values are listed in the field
// order of Delta.
Delta deltaOf(const leaf::playerParameter& a, const leaf::playerParameter& b) {
    return {b.attack - a.attack,           b.maxhealth - a.maxhealth,
            b.Defensive - a.Defensive,     b.health - a.health,
            b.attackspeed - a.attackspeed, b.vampire - a.vampire,
            b.behurt - a.behurt,           b.miss - a.miss,
            b.execution - a.execution,     b.reply - a.reply,
            b.killReply - a.killReply,     b.damageFree - a.damageFree};
}

// Compares field by field so that a failure names the stat. damageFree is a float difference and
// gets a small tolerance.
void expectDelta(const Delta& got, const Delta& want) {
    EXPECT_EQ(got.attack, want.attack);
    EXPECT_EQ(got.maxhealth, want.maxhealth);
    EXPECT_EQ(got.Defensive, want.Defensive);
    EXPECT_EQ(got.health, want.health);
    EXPECT_EQ(got.attackspeed, want.attackspeed);
    EXPECT_EQ(got.vampire, want.vampire);
    EXPECT_EQ(got.behurt, want.behurt);
    EXPECT_EQ(got.miss, want.miss);
    EXPECT_EQ(got.execution, want.execution);
    EXPECT_EQ(got.reply, want.reply);
    EXPECT_EQ(got.killReply, want.killReply);
    EXPECT_NEAR(got.damageFree, want.damageFree, 1e-6);
}

// A piece with every stat set, so a kind that moves a stat it should not shows at once.
leaf::Weaponsinfo fullPiece(Weaponstype kind) {
    leaf::Weaponsinfo p = namedPiece(kind, 2, "full");
    p.attack = 300;
    p.attackspeed = 20;
    p.vampire = 6;
    p.Defensive = 33;
    p.addblood = 500;
    p.behurt = 12;
    p.miss = 4;
    p.execution = 2;
    p.reply = 110;
    p.killReply = 5;
    p.damageFree = 0.02f;
    return p;
}

// Takes the piece by value and returns the changed copy, which lets a table row adjust a piece in
// place without touching the original.
leaf::Weaponsinfo with(leaf::Weaponsinfo p, const std::function<void(leaf::Weaponsinfo&)>& f) {
    f(p);
    return p;
}

constexpr leaf::EquipTalents kNoTalents{};
// On a full armour piece these flags raise health from 500 to 1000, vampire from 6 to 9, behurt
// from 12 to 22, miss from 4 to 7 and execution from 2 to 3, as the "every armour bonus" row
// expects.
constexpr leaf::EquipTalents kAllTalents{1, 1, 1, 1, 1};
constexpr leaf::EquipTalents kRobustInvisible{1, 0, 0, 1, 0};

// What fullPiece gives as armour without talents: each of its stats except the 300 attack. It must
// stay above kPutOn, which copies it while the file's constants are initialised in order.
const Delta kArmourFull{0, 500, 33, 0, 20, 6, 12, 4, 2, 110, 5, 0.02f};

struct PutOnCase {
    const char* name;
    leaf::Weaponsinfo piece;
    leaf::EquipTalents talents;
    Delta want;
};

// The weapon, necklace and cufflink rows use kAllTalents to show that the bonuses belong to
// armour: a weapon's vampire stays 6 and a cufflink's health stays 500.
const PutOnCase kPutOn[] = {
    {"weapon moves attack, speed and life steal only",
     fullPiece(Weaponstype::Weapons),
     kAllTalents,
     {300, 0, 0, 0, 20, 6}},
    {"helmet", fullPiece(Weaponstype::Helmets), kNoTalents, kArmourFull},
    {"shield", fullPiece(Weaponstype::Shields), kNoTalents, kArmourFull},
    {"shoes", fullPiece(Weaponstype::Shoes), kNoTalents, kArmourFull},
    {"a negative heal per kill is not added",
     with(fullPiece(Weaponstype::Shoes), [](auto& p) { p.killReply = -5; }),
     kNoTalents,
     {0, 500, 33, 0, 20, 6, 12, 4, 2, 110, 0, 0.02f}},
    {"helmet with health and dodge under Robust and Invisible",
     with(namedPiece(Weaponstype::Helmets, 1, "h"),
          [](auto& p) {
              // With the two talents, 500 health becomes 1000 and 4 miss becomes 7. The other
              // stats are zero and stay out of the result.
              p.addblood = 500;
              p.miss = 4;
          }),
     kRobustInvisible,
     {0, 1000, 0, 0, 0, 0, 0, 7}},
    {"every armour bonus",
     fullPiece(Weaponstype::Shields),
     kAllTalents,
     {0, 1000, 33, 0, 20, 9, 22, 7, 3, 110, 5, 0.02f}},
    {"a bonus needs its stat",
     with(namedPiece(Weaponstype::Shoes, 1, "s"), [](auto& p) { p.Defensive = 8; }),
     kAllTalents,
     {0, 0, 8}},
    {"necklace moves attack and defence",
     fullPiece(Weaponstype::Necklaces),
     kAllTalents,
     {300, 0, 33}},
    {"a necklace's negative attack is not added",
     with(fullPiece(Weaponstype::Necklaces), [](auto& p) { p.attack = -5; }),
     kNoTalents,
     {0, 0, 33}},
    {"cufflink moves attack, defence, health and regeneration",
     fullPiece(Weaponstype::Cufflinks),
     kAllTalents,
     {300, 500, 33, 0, 0, 0, 0, 0, 0, 110}},
};

class PutOn : public ::testing::TestWithParam<PutOnCase> {};

TEST_P(PutOn, AddsTheKindsStatsAndBonuses) {
    const PutOnCase& c = GetParam();
    SCOPED_TRACE(c.name);
    leaf::playerParameter hero;
    hero.maxhealth = hero.health = 1000;
    // Copied before the call because putOn changes the hero in place.
    const leaf::playerParameter before = hero;
    leaf::putOn(hero, c.piece, c.talents);
    expectDelta(deltaOf(before, hero), c.want);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PutOn, ::testing::ValuesIn(kPutOn), leafroad_test::CaseName());

// `want` is the net change: the new piece's share minus the old one's, plus any cut of the current
// health.
struct SwapCase {
    const char* name;
    leaf::Weaponsinfo worn, piece;
    leaf::EquipTalents talents;
    int64_t health;  // before the swap, with maxhealth 3000
    Delta want;
};

// Under kRobustInvisible this helmet is worth 1000 maximum health and 7 miss, so those amounts
// have to go when it comes off.
const leaf::Weaponsinfo kHealthyHelmet =
    with(namedPiece(Weaponstype::Helmets, 1, "old"), [](auto& p) {
        p.addblood = 500;
        p.miss = 4;
    });
const leaf::Weaponsinfo kPlainHelmet =
    with(namedPiece(Weaponstype::Helmets, 1, "new"), [](auto& p) { p.Defensive = 10; });

// In the first row the maximum falls from 3000 to 2000 and health is cut to match; in the second,
// 1500 already fits and stays. The necklace row starts with health 5000 above the maximum of 3000
// to show that this kind skips the cut. In the last row, replacing -5 heal per kill with 5 gives 5
// - (-5) = 10.
const SwapCase kSwaps[] = {
    {"the old helmet's health and bonuses go, health is cut",
     kHealthyHelmet,
     kPlainHelmet,
     kRobustInvisible,
     3000,
     {0, -1000, 10, -1000, 0, 0, 0, -7}},
    {"health below the new maximum stays",
     kHealthyHelmet,
     kPlainHelmet,
     kRobustInvisible,
     1500,
     {0, -1000, 10, 0, 0, 0, 0, -7}},
    {"weapons trade attack, speed and life steal",
     with(fullPiece(Weaponstype::Weapons), [](auto& p) { p.attack = 100; }),
     fullPiece(Weaponstype::Weapons),
     kAllTalents,
     3000,
     {200}},
    {"a cufflink's health goes and health is cut",
     fullPiece(Weaponstype::Cufflinks),
     with(fullPiece(Weaponstype::Cufflinks), [](auto& p) { p.addblood = 0; }),
     kNoTalents,
     3000,
     {0, -500, 0, -500}},
    {"necklaces never cut health",
     fullPiece(Weaponstype::Necklaces),
     with(fullPiece(Weaponstype::Necklaces), [](auto& p) { p.attack = 0; }),
     kNoTalents,
     5000,
     {-300}},
    {"a swap moves a negative heal per kill too",
     with(fullPiece(Weaponstype::Shoes), [](auto& p) { p.killReply = -5; }),
     fullPiece(Weaponstype::Shoes),
     kNoTalents,
     3000,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
};

class SwapOn : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapOn, TakesTheOldOffAndPutsTheNewOn) {
    const SwapCase& c = GetParam();
    SCOPED_TRACE(c.name);
    leaf::playerParameter hero;
    hero.maxhealth = 3000;
    hero.health = c.health;
    const leaf::playerParameter before = hero;
    // The worn piece is not put on first. The starting stats simply stand for a hero who wears it,
    // which is enough because the test looks at differences.
    leaf::swapOn(hero, c.worn, c.piece, c.talents);
    expectDelta(deltaOf(before, hero), c.want);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwapOn, ::testing::ValuesIn(kSwaps), leafroad_test::CaseName());

// Maximum health goes from 1000 to 2000 and back, and health stays at 1000, so the cut has nothing
// to take. The round trip needs a heal per kill that is not negative: putOn would skip a -5, but
// the swap would still take it off and leave the hero 5 ahead.
TEST(PutOnAndSwap, WearingAndReplacingReturnsTheHeroToItsStats) {
    leaf::playerParameter hero;
    hero.maxhealth = hero.health = 1000;
    const leaf::playerParameter start = hero;
    const leaf::Weaponsinfo bare = namedPiece(Weaponstype::Shields, 0, "bare");
    leaf::putOn(hero, fullPiece(Weaponstype::Shields), kAllTalents);
    leaf::swapOn(hero, fullPiece(Weaponstype::Shields), bare, kAllTalents);
    expectDelta(deltaOf(start, hero), {});
}

// ---- equipping from the lists ----

class EquipFromLists : public ::testing::Test {
protected:
    // Adding the kinds in turn gives the whole list w0, h0, w1, h1, w2, h2 and the weapon list w0,
    // w1, w2, so one piece has different indices in the two lists.
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            w.add(namedPiece(Weaponstype::Weapons, i, "w" + std::to_string(i)));
            w.add(namedPiece(Weaponstype::Helmets, i, "h" + std::to_string(i)));
        }
    }

    // Equips the entry at `index` of the list on show. With `all` set that is the whole list and
    // `kind` is ignored; otherwise it is the kind's own list. The list is looked up anew on each
    // call.
    bool equip(bool all, Weaponstype kind, int32_t index) {
        leaf::PieceList list = all ? leaf::wholeList(inv()) : leaf::kindList(inv(), kind);
        // The shown count is a copy separate from the inventory's own, passed by pointer so that
        // equipShown can update it. Being a member, it can still be read after the call.
        shownCount = *list.count;
        return leaf::equipShown(inv(), w.stats(), kNoTalents, {list.entries, &shownCount, all},
                                index);
    }
    leaf::allequipData& inv() { return w.inventory(); }
    std::vector<std::string> whole() { return orderOf(inv().Warehouse, inv().itemsNumber); }
    std::vector<std::string> weapons() { return orderOf(inv().Weaphouse, inv().WeapitemsNumber); }

    WarehouseWorld w;
    int32_t shownCount = 0;
};

TEST_F(EquipFromLists, AnEmptySlotTakesThePieceOutOfBothLists) {
    ASSERT_TRUE(equip(true, Weaponstype::Weapons, 2));  // w1
    EXPECT_EQ(inv().playerWea.weapons->itemName, "w1");
    EXPECT_EQ(whole(), (std::vector<std::string>{"w0", "h0", "h1", "w2", "h2"}));
    EXPECT_EQ(weapons(), (std::vector<std::string>{"w0", "w2"}));
    // The view's own count drops from 6 to 5 together with the list, so a page using it does not
    // show a stale last entry.
    EXPECT_EQ(shownCount, 5);
}

TEST_F(EquipFromLists, ASwapPutsTheWornPieceInBothListsAtOnce) {
    ASSERT_TRUE(equip(false, Weaponstype::Weapons, 0));  // w0 from the weapon list
    // After w0 left, the weapon list is w1, w2. The returning w0 takes the place w2 had in each
    // list, index 1 here and index 3 in the whole list, rather than going to the end.
    ASSERT_TRUE(equip(false, Weaponstype::Weapons, 1));  // w2 replaces it
    EXPECT_EQ(inv().playerWea.weapons->itemName, "w2");
    EXPECT_EQ(weapons(), (std::vector<std::string>{"w1", "w0"}));
    EXPECT_EQ(whole(), (std::vector<std::string>{"h0", "w1", "h1", "w0", "h2"}));
    // The same exchange started from the whole list: w2 comes back at index 1 there and at index 0
    // of the weapon list, where w1 was.
    ASSERT_TRUE(equip(true, Weaponstype::Weapons, 1));  // w1 from the whole list
    EXPECT_EQ(whole(), (std::vector<std::string>{"h0", "w2", "h1", "w0", "h2"}));
    EXPECT_EQ(weapons(), (std::vector<std::string>{"w2", "w0"}));
}

TEST_F(EquipFromLists, NothingHappensForAnEmptyEntryOrACoin) {
    inv().Warehouse[0].type = Weaponstype::Coin;
    // Copied after the coin is planted, so that the comparison covers just the four refused calls.
    const leaf::allequipData before = inv();
    const leaf::playerParameter stats = w.stats();
    // Six entries end at index 5, so 6 is the first empty one. The calls after it try a negative
    // index, a list with no pieces, and the coin at index 0.
    EXPECT_FALSE(equip(true, Weaponstype::Weapons, 6));
    EXPECT_FALSE(equip(true, Weaponstype::Weapons, -1));
    EXPECT_FALSE(equip(false, Weaponstype::Shoes, 0));
    EXPECT_FALSE(equip(true, Weaponstype::Weapons, 0));
    EXPECT_EQ(inv(), before);
    EXPECT_EQ(w.stats(), stats);
}

// Equipping at random from random lists of a full warehouse: every piece stays either worn or in
// both the whole list and its kind's list, exactly once.
TEST(EquipFromAFullWarehouse, NeverLosesOrDoublesAPiece) {
    WarehouseWorld w;
    constexpr std::array<Weaponstype, 6> kKinds{Weaponstype::Weapons,   Weaponstype::Shields,
                                                Weaponstype::Helmets,   Weaponstype::Shoes,
                                                Weaponstype::Necklaces, Weaponstype::Cufflinks};
    std::vector<std::string> everything;
    // The kinds take turns, so each gets 333 or 334 of the 2,000 pieces, and the numbered names
    // make a lost or doubled piece visible.
    for (int i = 0; i < leaf::kWarehouseCapacity; ++i) {
        const std::string name = "p" + std::to_string(i);
        w.add(namedPiece(kKinds[static_cast<size_t>(i) % kKinds.size()], i % 5, name));
        everything.push_back(name);
    }
    // Sorted once here because the held names are sorted at each step; the final comparison is
    // about what is held, not its order.
    std::sort(everything.begin(), everything.end());
    leaf::allequipData& inv = w.inventory();
    // A fixed seed gives the same sequence on each run, so a failing step can be repeated.
    std::mt19937 pick(7);
    for (int step = 0; step < 300; ++step) {
        const bool all = pick() % 2 == 0;
        // Drawn even when the whole list is used, which keeps it at three draws a step. Necklaces
        // and cufflinks are still equipped, through the whole list.
        const Weaponstype kind = kKinds[pick() % 4];  // the kinds that have a list of their own
        leaf::PieceList list = all ? leaf::wholeList(inv) : leaf::kindList(inv, kind);
        int32_t count = *list.count;
        // The modulo needs a list that is not empty. Filling an empty slot removes one piece and
        // later swaps give one back, so a kind's list stays far above zero.
        const auto index = static_cast<int32_t>(pick() % static_cast<uint32_t>(count));
        ASSERT_TRUE(
            leaf::equipShown(inv, w.stats(), kNoTalents, {list.entries, &count, all}, index));
        // Checks that the two views of the stock agree before the worn pieces are added; a swap
        // that updated one list and not the other stops here.
        ASSERT_EQ(stockOf(leaf::wholeList(inv)), kindStock(inv)) << "step " << step;
        std::vector<std::string> held = stockOf(leaf::wholeList(inv));
        // A slot nothing has been put in yet is empty and adds no name. The filled ones complete
        // the stock, since a worn piece is in neither list.
        for (auto* slot : {&inv.playerWea.weapons, &inv.playerWea.shields, &inv.playerWea.helmets,
                           &inv.playerWea.shose, &inv.playerWea.neck, &inv.playerWea.cuff})
            if (*slot) held.push_back((*slot)->itemName);
        std::sort(held.begin(), held.end());
        ASSERT_EQ(held, everything) << "step " << step;
    }
}

}  // namespace
}  // namespace leafroad_test
