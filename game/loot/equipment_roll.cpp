// The stat formulas of every kind of piece and the text of its description.
#include "game/loot/equipment_roll.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "game/combat/stat_format.h"
#include "game/loot/quality.h"

namespace leaf {

namespace {

// Turns a template row, a quality and a level number into a finished piece, or a coin amount into
// a coin entry. rollPiece picks the roller for the row's kind; the roller writes the stats into
// the piece and appends their lines to a shared text, which becomes the piece's description at the
// end. The random draws use the caller's generator, so adding, removing or reordering a draw
// changes what the same random sequence yields. Nothing is kept between calls.
constexpr int32_t kCoinRowOffset = 21;  // draws from here on skip the coin row and boss rewards
// Draw 21 becomes row 26 and draw 24 becomes row 29, so rows 21 to 25 never come out of
// rollableRow.
constexpr int32_t kRowSkip = 5;
constexpr float kReductionCap = 0.3f;
// At quality 4 the dodge formula reaches this cap at level 1200: 4 + 12 + 4 = 20.
constexpr int64_t kDodgeCap = 20;
// At quality 4 the execution formula reaches this cap at level 1000: 4 + 5 + 1 = 10.
constexpr int64_t kExecutionCap = 10;

// Bounds are worked out in 64 bits so that a very high level saturates instead of wrapping.
int64_t draw(engine::Random& random, int64_t lo, int64_t hi) {
    return random.range(engine::clamp32(lo), engine::clamp32(hi));
}

// Clamping at 0 matters because a plain cast would turn -1 into 4294967295.
uint32_t toUnsigned(int64_t v) {
    return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<uint32_t>::max()));
}

// The sum is taken in double and stored as a float: in float arithmetic level 870 would land
// just below the cap (0.29999998) instead of on it.
float reduction(int64_t q, int64_t L) {
    // Quality 2 at level 300 gives 0.01 + 0.02 + 0.1 = 0.13, a fraction that the description shows
    // as a percentage.
    const double sum = 0.01 + 0.01 * static_cast<double>(q) + static_cast<double>(L) / 3000.0;
    return std::min(static_cast<float>(sum), kReductionCap);
}

// What an armour piece can roll, and so the lines its description can hold.
enum class Line {
    Defence,
    Reduction,
    Regeneration,
    Reflection,
    Speed,
    LifeSteal,
    Execution,
    Health,
    KillHeal,
    Dodge
};

// Unused slots hold the first enumerator, Defence, so readers must stop at count or they would
// print extra defence lines.
struct Layout {
    std::array<Line, 4> lines{};
    int count = 0;
};

// Because the table below is constexpr, a list of more than four lines fails to compile instead of
// writing past the array.
constexpr Layout layout(std::initializer_list<Line> l) {
    Layout out;
    for (Line x : l) out.lines[static_cast<size_t>(out.count++)] = x;
    return out;
}

using enum Line;
// Helmet, shield and shoes by property (AntiInjury .. Missing): the order of their lines.
constexpr std::array<std::array<Layout, 5>, 3> kArmourLines{{
    {{layout({Defence, Regeneration, Reduction, Reflection}),
      layout({Defence, Speed, Reduction, LifeSteal}), layout({Defence, Execution, Reduction}),
      layout({Defence, Health, Reduction, KillHeal}), layout({Defence, Reduction, Dodge})}},
    {{layout({Defence, Regeneration, Reduction, Reflection}),
      layout({Defence, Speed, Reduction, LifeSteal}), layout({Defence, Reduction, Execution}),
      layout({Defence, Reduction, Health, KillHeal}), layout({Defence, Reduction, Dodge})}},
    {{layout({Regeneration, Defence, Reduction, Reflection}),
      layout({Defence, Speed, Reduction, LifeSteal}), layout({Defence, Execution, Reduction}),
      layout({Defence, Reduction, Health, KillHeal}), layout({Defence, Reduction, Dodge})}},
}};

// The values are the first index into kArmourLines, so they must keep the order of its three
// blocks.
enum class Armour { Helmet = 0, Shield = 1, Shoes = 2 };

void put(std::string& out, std::string_view label, int64_t value, std::string_view end) {
    out += label;
    out += std::to_string(value);
    out += end;
}

// Reads stats that are already in the piece, so the roll has to be finished before the first call.
void putLine(std::string& out, Line line, const Weaponsinfo& p, Armour kind) {
    switch (line) {
        case Defence:
            return put(out, "防御:", p.Defensive, "\r\n");
        case Reduction:
            out += "伤害减免:";
            out += panelNumberText(p.damageFree * 100.0f);
            out += "%\r\n";
            return;
        case Regeneration:
            return put(out, kind == Armour::Helmet ? "生命回复:" : "回复:", p.reply, "\r\n");
        case Reflection:
            return put(out, "反伤:", p.behurt, "%\r\n");
        case Speed:
            return put(out, "攻速:", p.attackspeed, "%\r\n");
        case LifeSteal:
            return put(out, "吸血:", p.vampire, "%\r\n");
        case Execution:
            return put(out, "处决:", p.execution, "%\r\n");
        case Health:
            return put(out, "血量:", p.addblood, "\r\n");
        case KillHeal:
            // The 5% is fixed text and has to agree with the killReply value set in rollArmour.
            out += "每杀死一个敌人回复5%最大生命值\r\n";
            return;
        case Dodge:
            return put(out, "闪避:", p.miss, "%\r\n");
    }
}

// Helmets, shields and shoes: every property but Boss gives reduction and defence (drawn
// first), then the property's own stats.
void rollArmour(Weaponsinfo& p, Armour kind, int32_t property, int64_t q, int64_t L,
                engine::Random& random, std::string& text) {
    // This check guards the table lookup further down as well as the switch. It returns before any
    // draw, leaving the generator untouched and the description without stat lines.
    if (property < 0 || property >= 5) return;  // Boss, or a value the table does not know
    p.damageFree = reduction(q, L);
    // The factor q + 1 keeps quality 0 from wiping out the defence. Quality 2 at level 100 with a
    // draw of 4 gives 3 * 104 = 312.
    p.Defensive = toUnsigned((q + 1) * (L + draw(random, 3, 5)));
    switch (property) {
        case 0:  // AntiInjury
            p.reply = engine::clamp32(100 * q + 10 * L + 100);
            p.behurt = engine::clamp32(draw(random, 5 * q + 1, 10 * q + 10) + L / 10);
            break;
        case 1:  // Vampire
            // Only shields draw their speed: at quality 2 the bounds are 30 and 40, while helmets
            // and shoes get a fixed 15. A shield therefore uses one more draw than the other two.
            p.attackspeed = toUnsigned(
                kind == Armour::Shield ? draw(random, 10 * q + 10, 10 * q + 20) : 5 * q + 5);
            // The level bonus is an integer division, so level 49 adds nothing and level 50 adds
            // 1.
            p.vampire = toUnsigned(draw(random, 5 * q + 1, 5 * q + 10) + L / 50);
            break;
        case 2:  // Penetration
            p.execution = engine::clamp32(std::min(q + L / 200 + 1, kExecutionCap));
            break;
        case 3:  // Reply
            // Helmets gain five times as much health per level: quality 2 at level 100 gives 6400
            // on a helmet and 2400 on a shield or shoes.
            p.addblood = engine::clamp32(300 * q + (kind == Armour::Helmet ? 50 : 10) * L + 800);
            p.killReply = 5;
            break;
        case 4:  // Missing
            p.miss = toUnsigned(std::min(q + L / 100 + 4, kDodgeCap));
            break;
    }
    // Lines follow the table and not the order of the rolls, so a new stat needs both a formula
    // above and an entry in the table.
    const Layout& order = kArmourLines[static_cast<size_t>(kind)][static_cast<size_t>(property)];
    for (int i = 0; i < order.count; ++i)
        putLine(text, order.lines[static_cast<size_t>(i)], p, kind);
}

// Per weapon kind, each bound as a·q + b: attack from, attack to, speed from, speed to.
struct Linear {
    // A sword's attack bounds at quality 2 are 50 * 2 + 150 = 250 and 50 * 2 + 200 = 300.
    int64_t a, b;
    int64_t at(int64_t q) const { return a * q + b; }
};
// Rows are picked by the numeric value of Wtype, so their order must follow that enum.
constexpr std::array<std::array<Linear, 4>, 5> kWeaponRanges{{
    {{{50, 150}, {50, 200}, {10, 10}, {10, 20}}},  // Sword
    {{{60, 120}, {60, 140}, {10, 10}, {10, 20}}},  // Dagger
    {{{50, 150}, {50, 200}, {10, 5}, {10, 10}}},   // Spear
    {{{40, 40}, {40, 60}, {10, 10}, {10, 15}}},    // Bow
    {{{50, 50}, {50, 70}, {10, 10}, {10, 15}}},    // Staff
}};

void rollWeapon(Weaponsinfo& p, Wtype wtype, int64_t q, int64_t L, engine::Random& random,
                std::string& text) {
    const auto kind = static_cast<size_t>(wtype);
    // A negative kind would turn into a huge index in the cast, so this one comparison covers both
    // ends.
    if (kind >= kWeaponRanges.size()) return;
    const auto& r = kWeaponRanges[kind];
    // The level is added after the draw and moves both ends equally: a quality 2 sword at level 10
    // has bounds of 300 and 350.
    p.attack = engine::clamp32(draw(random, r[0].at(q), r[1].at(q)) + 5 * L);
    p.attackspeed = toUnsigned(draw(random, r[2].at(q), r[3].at(q)));
    put(text, "攻击:", p.attack, "\r\n");
    put(text, "攻速:", p.attackspeed, "%\r\n");
}

// Necklaces and cufflinks know two properties each; the rest give no stats.
void rollNecklace(Weaponsinfo& p, Necktype property, int64_t q, int64_t L, engine::Random& random,
                  std::string& text) {
    if (property == Necktype::AntiInjury) {
        // At quality 0 both bounds meet at 70 * L, so the spread comes from quality alone; at
        // quality 2 and level 10 they are 900 and 1000.
        p.attack = engine::clamp32(draw(random, 100 * q + 70 * L, 150 * q + 70 * L));
        put(text, "攻击:", p.attack, "\r\n");
    } else if (property == Necktype::Vampire) {
        p.Defensive = toUnsigned(draw(random, 50 * q + 3 * L, 100 * q + 3 * L));
        put(text, "防御:", p.Defensive, "\r\n");
    }
}

void rollCufflink(Weaponsinfo& p, Cufftype property, int64_t q, int64_t L, engine::Random& random,
                  std::string& text) {
    if (property == Cufftype::AntiInjury) {
        p.attack = engine::clamp32(draw(random, 100 * q + 70 * L, 150 * q + 70 * L));
        p.addblood = engine::clamp32(1000 * q + 100 * L);
        put(text, "攻击:", p.attack, "\r\n");
        put(text, "血量:", p.addblood, "\r\n");
    } else if (property == Cufftype::Vampire) {
        // The reply is drawn before the defence although its line comes second in the text, so
        // swapping these two statements would change the rolled values.
        p.reply = engine::clamp32(draw(random, 50 * q + 2 * L, 100 * q + 2 * L));
        p.Defensive = toUnsigned(draw(random, 50 * q + 2 * L, 80 * q + 2 * L));
        put(text, "防御:", p.Defensive, "\r\n");
        put(text, "回复:", p.reply, "\r\n");
    }
}

// Each header stops right before the level number, which rollPiece appends.
std::string_view headerOf(Weaponstype type) {
    switch (type) {
        case Weaponstype::Weapons:
            return "类型:武器 等级";
        case Weaponstype::Shields:
            return "类型:盾 等级";
        case Weaponstype::Helmets:
            return "类型:头 等级";
        case Weaponstype::Shoes:
            return "类型:鞋 等级";
        case Weaponstype::Necklaces:
            return "类型:项链 等级";
        case Weaponstype::Cufflinks:
            return "类型:戒指 等级";
        case Weaponstype::Coin:
            break;
    }
    return {};
}

}  // namespace

int32_t rollableRow(int32_t h) {
    return h < kCoinRowOffset ? h : h + kRowSkip;
}

Weaponsinfo rollPiece(const WeaponsItem& row, int32_t quality, int32_t levelNumber,
                      engine::Random& random) {
    Weaponsinfo p;
    p.Quality = quality;
    p.color = qualityColor(quality);
    // Coin rows leave before any draw or text, carrying only quality, colour and type.
    if (row.type == Weaponstype::Coin) {
        p.type = Weaponstype::Coin;  // so that it joins Warehouse only
        return p;
    }
    // Widening here makes products such as 70 * L run in 64 bits, so they reach the clamps
    // unwrapped.
    const int64_t q = quality, L = levelNumber;
    std::string text(headerOf(row.type));
    text += std::to_string(levelNumber);
    text += "\r\n";
    switch (row.type) {
        case Weaponstype::Weapons:
            rollWeapon(p, row.wtype, q, L, random, text);
            break;
        case Weaponstype::Helmets:
            rollArmour(p, Armour::Helmet, static_cast<int32_t>(row.Htype), q, L, random, text);
            break;
        case Weaponstype::Shields:
            rollArmour(p, Armour::Shield, static_cast<int32_t>(row.dtype), q, L, random, text);
            break;
        case Weaponstype::Shoes:
            rollArmour(p, Armour::Shoes, static_cast<int32_t>(row.stype), q, L, random, text);
            break;
        case Weaponstype::Necklaces:
            rollNecklace(p, row.necktype, q, L, random, text);
            break;
        case Weaponstype::Cufflinks:
            rollCufflink(p, row.cufftype, q, L, random, text);
            break;
        case Weaponstype::Coin:
            break;
    }
    text += "品质:";
    text += std::to_string(quality);
    p.icon = row.icon;
    p.type = row.type;
    p.iteminfo = row.iteminfo;
    p.itemName = row.itemName;
    if (row.type == Weaponstype::Weapons) p.Wtype = row.wtype;
    p.iteminfos = std::move(text);
    return p;
}

// The amount appears only in the description text; paying the coins is left to the caller.
Weaponsinfo coinResult(const WeaponsItem& coinRow, int32_t amount, int32_t quality) {
    Weaponsinfo r;
    r.Quality = quality;
    r.icon = coinRow.icon;
    r.iteminfo = coinRow.iteminfo;
    r.itemName = coinRow.itemName;
    r.color = kQualityColors[kTopQuality];
    r.type = Weaponstype::Coin;
    r.iteminfos = "类型:金币\r\n数量:" + std::to_string(amount) + "\r\n";
    return r;
}

}  // namespace leaf
