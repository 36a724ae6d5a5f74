// The stats and description of each kind of piece for scripted draws, the draw bounds of the
// weapons, and the caps of reduction, dodge and execution.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>
#include <vector>

#include "engine/util/random.h"
#include "game/loot/equipment_roll.h"
#include "game/loot/quality.h"

#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

using leaf::Weaponstype;

// These tests feed rollPiece a made-up item row, a quality, a level and a generator, and compare
// the finished piece with exact stats and text. The large table fixes one quality and level and
// goes through the kinds and their properties, so each expected number follows from the scripted
// draws. Smaller tests then vary quality and level to find the ends of the weapon draws and the
// caps. The order of the scripted numbers matters, because rollPiece takes them in the order in
// which it draws its stats.
struct Stats {
    int32_t attack = 0;
    uint32_t Defensive = 0;
    int32_t reply = 0;
    int32_t behurt = 0;
    uint32_t attackspeed = 0;
    uint32_t vampire = 0;
    int32_t execution = 0;
    int32_t addblood = 0;
    int32_t killReply = 0;
    uint32_t miss = 0;
    float damageFree = 0;
};

struct RollCase {
    const char* name;
    leaf::WeaponsItem row;
    // One number for each draw the piece makes, in drawing order; an empty list means that no draw
    // is expected.
    std::vector<int> draws;
    // Stats left out of a case stay 0 and are compared too, so a stat that turns up on the wrong
    // kind of piece fails the test.
    Stats stats;
    // The whole description is compared, including the order of its lines, which differs between
    // kinds: shoes with anti-injury list the reply before the defence, helmets the defence first.
    std::string text;
};

// Builds an item row with the same number in every property field, so a case gives just a type and
// a number, whichever field that type reads.
leaf::WeaponsItem row(Weaponstype type, int property) {
    leaf::WeaponsItem r;
    r.itemName = "名字";
    r.iteminfo = "说明";
    r.icon = "icon_test";
    r.type = type;
    r.wtype = static_cast<leaf::Wtype>(property);
    r.Htype = static_cast<leaf::Headtype>(property);
    r.dtype = static_cast<leaf::Dtype>(property);
    r.stype = static_cast<leaf::Stype>(property);
    r.necktype = static_cast<leaf::Necktype>(property);
    r.cufftype = static_cast<leaf::Cufftype>(property);
    return r;
}

// Quality 2 at level 45: reduction 0.01 + 0.02 + 45/3000 = 0.045, defence 3 x (45 + draw).
constexpr int32_t kQ = 2, kL = 45;
constexpr float kRed = 0.045f;
// The description ends here without a line break. The string has to be defined above the cases,
// since they are built from it at start-up in the order of definition.
const std::string kTail = "品质:2";
const std::string kKill = "每杀死一个敌人回复5%最大生命值\r\n";

// Weapons add 5 x 45 = 225 to the attack draw, so the sword's 260 becomes 485, while necklaces and
// cufflinks take their drawn attack as it is. The first draw of armour is its defence: 4 gives 3 x
// 49 = 147 and 3 gives 3 x 48 = 144. Among the vampire pieces the shield draws its attack speed,
// where helmet and shoes have 15 without a draw. Pieces with an unhandled property get no stats,
// just the heading and the quality line.
const RollCase kCases[] = {
    {"sword",
     row(Weaponstype::Weapons, 0),
     {260, 35},
     {.attack = 485, .attackspeed = 35},
     "类型:武器 等级45\r\n攻击:485\r\n攻速:35%\r\n" + kTail},
    {"dagger",
     row(Weaponstype::Weapons, 1),
     {250, 31},
     {.attack = 475, .attackspeed = 31},
     "类型:武器 等级45\r\n攻击:475\r\n攻速:31%\r\n" + kTail},
    {"spear",
     row(Weaponstype::Weapons, 2),
     {299, 25},
     {.attack = 524, .attackspeed = 25},
     "类型:武器 等级45\r\n攻击:524\r\n攻速:25%\r\n" + kTail},
    {"bow",
     row(Weaponstype::Weapons, 3),
     {130, 34},
     {.attack = 355, .attackspeed = 34},
     "类型:武器 等级45\r\n攻击:355\r\n攻速:34%\r\n" + kTail},
    {"staff",
     row(Weaponstype::Weapons, 4),
     {150, 30},
     {.attack = 375, .attackspeed = 30},
     "类型:武器 等级45\r\n攻击:375\r\n攻速:30%\r\n" + kTail},
    {"weapon of an unknown kind",
     row(Weaponstype::Weapons, 7),
     {},
     {},
     "类型:武器 等级45\r\n" + kTail},

    {"helmet anti-injury",
     row(Weaponstype::Helmets, 0),
     {4, 20},
     {.Defensive = 147, .reply = 750, .behurt = 24, .damageFree = kRed},
     "类型:头 等级45\r\n防御:147\r\n生命回复:750\r\n伤害减免:4.5%\r\n反伤:24%\r\n" + kTail},
    {"shield anti-injury",
     row(Weaponstype::Shields, 0),
     {4, 20},
     {.Defensive = 147, .reply = 750, .behurt = 24, .damageFree = kRed},
     "类型:盾 等级45\r\n防御:147\r\n回复:750\r\n伤害减免:4.5%\r\n反伤:24%\r\n" + kTail},
    {"shoes anti-injury",
     row(Weaponstype::Shoes, 0),
     {4, 20},
     {.Defensive = 147, .reply = 750, .behurt = 24, .damageFree = kRed},
     "类型:鞋 等级45\r\n回复:750\r\n防御:147\r\n伤害减免:4.5%\r\n反伤:24%\r\n" + kTail},

    {"helmet vampire",
     row(Weaponstype::Helmets, 1),
     {4, 15},
     {.Defensive = 147, .attackspeed = 15, .vampire = 15, .damageFree = kRed},
     "类型:头 等级45\r\n防御:147\r\n攻速:15%\r\n伤害减免:4.5%\r\n吸血:15%\r\n" + kTail},
    {"shield vampire draws its speed",
     row(Weaponstype::Shields, 1),
     {4, 33, 12},
     {.Defensive = 147, .attackspeed = 33, .vampire = 12, .damageFree = kRed},
     "类型:盾 等级45\r\n防御:147\r\n攻速:33%\r\n伤害减免:4.5%\r\n吸血:12%\r\n" + kTail},
    {"shoes vampire",
     row(Weaponstype::Shoes, 1),
     {3, 19},
     {.Defensive = 144, .attackspeed = 15, .vampire = 19, .damageFree = kRed},
     "类型:鞋 等级45\r\n防御:144\r\n攻速:15%\r\n伤害减免:4.5%\r\n吸血:19%\r\n" + kTail},

    {"helmet penetration",
     row(Weaponstype::Helmets, 2),
     {4},
     {.Defensive = 147, .execution = 3, .damageFree = kRed},
     "类型:头 等级45\r\n防御:147\r\n处决:3%\r\n伤害减免:4.5%\r\n" + kTail},
    {"shield penetration",
     row(Weaponstype::Shields, 2),
     {4},
     {.Defensive = 147, .execution = 3, .damageFree = kRed},
     "类型:盾 等级45\r\n防御:147\r\n伤害减免:4.5%\r\n处决:3%\r\n" + kTail},
    {"shoes penetration",
     row(Weaponstype::Shoes, 2),
     {4},
     {.Defensive = 147, .execution = 3, .damageFree = kRed},
     "类型:鞋 等级45\r\n防御:147\r\n处决:3%\r\n伤害减免:4.5%\r\n" + kTail},

    {"helmet reply",
     row(Weaponstype::Helmets, 3),
     {4},
     {.Defensive = 147, .addblood = 3650, .killReply = 5, .damageFree = kRed},
     "类型:头 等级45\r\n防御:147\r\n血量:3650\r\n伤害减免:4.5%\r\n" + kKill + kTail},
    {"shield reply",
     row(Weaponstype::Shields, 3),
     {4},
     {.Defensive = 147, .addblood = 1850, .killReply = 5, .damageFree = kRed},
     "类型:盾 等级45\r\n防御:147\r\n伤害减免:4.5%\r\n血量:1850\r\n" + kKill + kTail},
    {"shoes reply",
     row(Weaponstype::Shoes, 3),
     {4},
     {.Defensive = 147, .addblood = 1850, .killReply = 5, .damageFree = kRed},
     "类型:鞋 等级45\r\n防御:147\r\n伤害减免:4.5%\r\n血量:1850\r\n" + kKill + kTail},

    {"helmet missing",
     row(Weaponstype::Helmets, 4),
     {4},
     {.Defensive = 147, .miss = 6, .damageFree = kRed},
     "类型:头 等级45\r\n防御:147\r\n伤害减免:4.5%\r\n闪避:6%\r\n" + kTail},
    {"shield missing",
     row(Weaponstype::Shields, 4),
     {4},
     {.Defensive = 147, .miss = 6, .damageFree = kRed},
     "类型:盾 等级45\r\n防御:147\r\n伤害减免:4.5%\r\n闪避:6%\r\n" + kTail},
    {"shoes missing",
     row(Weaponstype::Shoes, 4),
     {4},
     {.Defensive = 147, .miss = 6, .damageFree = kRed},
     "类型:鞋 等级45\r\n防御:147\r\n伤害减免:4.5%\r\n闪避:6%\r\n" + kTail},

    {"helmet boss", row(Weaponstype::Helmets, 5), {}, {}, "类型:头 等级45\r\n" + kTail},
    {"shield boss", row(Weaponstype::Shields, 5), {}, {}, "类型:盾 等级45\r\n" + kTail},
    {"shoes boss", row(Weaponstype::Shoes, 5), {}, {}, "类型:鞋 等级45\r\n" + kTail},

    {"necklace anti-injury",
     row(Weaponstype::Necklaces, 0),
     {3400},
     {.attack = 3400},
     "类型:项链 等级45\r\n攻击:3400\r\n" + kTail},
    {"necklace vampire",
     row(Weaponstype::Necklaces, 1),
     {300},
     {.Defensive = 300},
     "类型:项链 等级45\r\n防御:300\r\n" + kTail},
    {"necklace of another property",
     row(Weaponstype::Necklaces, 2),
     {},
     {},
     "类型:项链 等级45\r\n" + kTail},
    {"cufflink anti-injury",
     row(Weaponstype::Cufflinks, 0),
     {3449},
     {.attack = 3449, .addblood = 6500},
     "类型:戒指 等级45\r\n攻击:3449\r\n血量:6500\r\n" + kTail},
    {"cufflink vampire draws reply then defence",
     row(Weaponstype::Cufflinks, 1),
     {200, 249},
     {.Defensive = 249, .reply = 200},
     "类型:戒指 等级45\r\n防御:249\r\n回复:200\r\n" + kTail},
    {"cufflink of another property",
     row(Weaponstype::Cufflinks, 3),
     {},
     {},
     "类型:戒指 等级45\r\n" + kTail},
};

class RollPiece : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollPiece, StatsAndDescription) {
    const RollCase& c = GetParam();
    engine::Random random(1);
    // The numbers are queued one at a time, so they come out in the order of the case.
    for (int d : c.draws) random.script({d});
    const leaf::Weaponsinfo p = leaf::rollPiece(c.row, kQ, kL, random);

    EXPECT_EQ(p.iteminfos, c.text);
    // A number left over would mean that the piece skipped a draw the case expects.
    EXPECT_EQ(random.scriptedLeft(), 0u) << "every scripted draw is used, no more";
    EXPECT_EQ(p.attack, c.stats.attack);
    EXPECT_EQ(p.Defensive, c.stats.Defensive);
    EXPECT_EQ(p.reply, c.stats.reply);
    EXPECT_EQ(p.behurt, c.stats.behurt);
    EXPECT_EQ(p.attackspeed, c.stats.attackspeed);
    EXPECT_EQ(p.vampire, c.stats.vampire);
    EXPECT_EQ(p.execution, c.stats.execution);
    EXPECT_EQ(p.addblood, c.stats.addblood);
    EXPECT_EQ(p.killReply, c.stats.killReply);
    EXPECT_EQ(p.miss, c.stats.miss);
    // The reduction is a sum of fractions, so it is compared with a float's tolerance; the other
    // stats are whole numbers and must match exactly.
    EXPECT_FLOAT_EQ(p.damageFree, c.stats.damageFree);
    EXPECT_EQ(p.Quality, kQ);
    EXPECT_EQ(p.color, leaf::kQualityColors[kQ]);
    EXPECT_EQ(p.itemName, "名字");
    EXPECT_EQ(p.iteminfo, "说明");
    EXPECT_EQ(p.icon, "icon_test");
    EXPECT_EQ(p.type, c.row.type);
}

// The case names contain spaces and hyphens, which GoogleTest does not accept in test names, so
// the name generator has to turn them into valid, distinct ones.
INSTANTIATE_TEST_SUITE_P(EveryKind, RollPiece, ::testing::ValuesIn(kCases),
                         leafroad_test::CaseName());

// A second point for the formulas, at quality 0: reduction is 0.01 + 30 / 3000 = 0.02 and defence
// 1 x (30 + 3) = 33, where quality 2 multiplies by 3. The text shows 2% without a decimal, unlike
// the 4.5% in the table above.
TEST(RollPieceExample, MissingHelmetAtLevel30) {
    engine::Random random(1);
    random.script({3});
    const leaf::Weaponsinfo p = leaf::rollPiece(row(Weaponstype::Helmets, 4), 0, 30, random);
    EXPECT_FLOAT_EQ(p.damageFree, 0.02f);
    EXPECT_EQ(p.miss, 4u);
    EXPECT_EQ(p.Defensive, 33u);
    EXPECT_EQ(p.iteminfos, "类型:头 等级30\r\n防御:33\r\n伤害减免:2%\r\n闪避:4%\r\n品质:0");
}

TEST(RollPieceWeapon, KeepsItsWeaponKind) {
    // Nothing is scripted because the weapon kind must not depend on the draws.
    engine::Random random(1);
    EXPECT_EQ(leaf::rollPiece(row(Weaponstype::Weapons, 3), 1, 1, random).Wtype, leaf::Wtype::Bow);
}

// The lowest and highest values each weapon draw can take at quality 1, level 10 (attack
// includes 5 x 10): the upper bounds are excluded.
struct WeaponBounds {
    int wtype;
    int32_t attackLow, attackHigh;
    uint32_t speedLow, speedHigh;
};

TEST(RollPieceWeapon, DrawBoundsByKind) {
    // Without the 5 x 10 from the level, the first kind draws its attack from 200 to 249, so its
    // excluded upper bound is 250. Its speed runs from 20 to 29 with 30 excluded.
    constexpr WeaponBounds kBounds[] = {
        {0, 250, 299, 20, 29}, {1, 230, 249, 20, 29}, {2, 250, 299, 15, 19},
        {3, 130, 149, 20, 24}, {4, 150, 169, 20, 24},
    };
    // The two extremes lie far outside the range of a weapon draw, and a scripted number is
    // brought back to the nearest allowed value. The test can thus reach both ends without
    // repeating the bounds in the script.
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    for (const WeaponBounds& b : kBounds) {
        SCOPED_TRACE("wtype " + std::to_string(b.wtype));
        engine::Random random(1);
        // Each weapon draws attack and then speed, so the first pair serves the low piece and the
        // second pair the high one. Both pieces must be rolled from this one generator, in this
        // order.
        random.script({kLowest, kLowest, kHighest, kHighest});
        const auto weapon = row(Weaponstype::Weapons, b.wtype);
        const leaf::Weaponsinfo low = leaf::rollPiece(weapon, 1, 10, random);
        const leaf::Weaponsinfo high = leaf::rollPiece(weapon, 1, 10, random);
        EXPECT_EQ(low.attack, b.attackLow);
        EXPECT_EQ(high.attack, b.attackHigh);
        EXPECT_EQ(low.attackspeed, b.speedLow);
        EXPECT_EQ(high.attackspeed, b.speedHigh);
    }
}

struct CapCase {
    int32_t quality, level;
    float damageFree;
    // Dodge is read from a helmet with property 4, and the execution below from a shield with
    // property 2.
    uint32_t miss;
    int32_t execution;
};

// Reduction reaches its cap of 0.3 at level 870 with quality 0 and stays there; dodge stops at
// 20 and execution at 10 whatever the level.
TEST(RollPieceCaps, ReductionDodgeAndExecution) {
    // At quality 0 and level 869 the reduction is 0.01 + 869 / 3000 = 0.29966667, and one level
    // more gives exactly 0.3. Quality 4 at level 870 would come to 0.34 and is held at 0.3, while
    // its dodge and execution are 4 higher than at quality 0 because they have not reached their
    // own caps.
    constexpr CapCase kCapCases[] = {
        {0, 869, 0.29966667f, 12, 5}, {0, 870, 0.3f, 12, 5},     {4, 870, 0.3f, 16, 9},
        {2, 5000, 0.3f, 20, 10},      {0, 100000, 0.3f, 20, 10},
    };
    for (const CapCase& c : kCapCases) {
        SCOPED_TRACE("quality " + std::to_string(c.quality) + " level " + std::to_string(c.level));
        // The reduction cap is checked on each of the three armour kinds, so a kind that missed it
        // would show.
        for (Weaponstype kind : {Weaponstype::Helmets, Weaponstype::Shields, Weaponstype::Shoes}) {
            engine::Random random(1);
            EXPECT_FLOAT_EQ(leaf::rollPiece(row(kind, 4), c.quality, c.level, random).damageFree,
                            c.damageFree);
        }
        // The draws are left unscripted here, as dodge and execution follow from quality and level
        // alone.
        engine::Random random(1);
        EXPECT_EQ(leaf::rollPiece(row(Weaponstype::Helmets, 4), c.quality, c.level, random).miss,
                  c.miss);
        EXPECT_EQ(
            leaf::rollPiece(row(Weaponstype::Shields, 2), c.quality, c.level, random).execution,
            c.execution);
    }
}

// The row passed in has a name, text and icon, yet rollPiece copies none of these for a coin. A
// coin result that shows them, as the chest page's does, must get them from code outside
// rollPiece.
TEST(RollPieceCoinRow, GetsNothingButItsQuality) {
    engine::Random random(1);
    const leaf::Weaponsinfo p = leaf::rollPiece(row(Weaponstype::Coin, 0), 3, 40, random);
    EXPECT_EQ(p.Quality, 3);
    EXPECT_EQ(p.type, Weaponstype::Coin);
    EXPECT_TRUE(p.iteminfos.empty());
    EXPECT_TRUE(p.itemName.empty());
    EXPECT_TRUE(p.icon.empty());
}

TEST(RollableRow, SkipsTheCoinRowAndTheBossRewards) {
    // Draws up to 20 are the row itself, and from 21 on 5 is added, so rows 21 to 25 are passed
    // over: 21 gives 26 and 24 gives 29. The last draw here, 24, is also the highest chest draw
    // that gives a piece.
    const std::pair<int32_t, int32_t> kRows[] = {{0, 0}, {20, 20}, {21, 26}, {24, 29}};
    for (auto [draw, expected] : kRows) EXPECT_EQ(leaf::rollableRow(draw), expected) << draw;
}

}  // namespace
}  // namespace leafroad_test
