// The boss pieces' formulas and descriptions.
#include "game/loot/boss_pieces.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "game/combat/stat_format.h"
#include "game/data/data_assets.h"
#include "game/loot/quality.h"

namespace leaf {

namespace {

// Builds the piece a boss chest gives, both its stats and the description that lists them.
// bossPieceOfDraw() picks the kind, whose table entry supplies the card text, the equipment row
// and the first description line; makeBossPiece() then copies the row it is handed and lets the
// sword or the defensive formulas add the numbers. The stat lines are written from the stored
// fields, so they show values after clamping and rounding.
struct Kind {
    std::string_view text;
    int32_t row;
    std::string_view header;  // the description's first line, before the level
};

// Indexed by the enum's value, so the entries must stay in the order Sword, Shoes, Shield, Helmet.
constexpr std::array<Kind, 4> kKinds{{
    {"魔剑", kBossSwordRow, "类型:武器 等级"},
    {"魔鞋", kBossShoesRow, "类型:鞋 等级"},
    {"魔盾", kBossShieldRow, "类型:盾 等级"},
    {"魔头", kBossHelmetRow, "类型:头 等级"},
}};

const Kind& kindOf(BossPiece piece) {
    return kKinds[static_cast<size_t>(piece)];
}

uint32_t toUnsigned(int64_t v) {
    // A negative value becomes 0 instead of wrapping to a huge unsigned one.
    return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<uint32_t>::max()));
}

void line(std::string& out, std::string_view label, int64_t value, std::string_view end) {
    out += label;
    out += std::to_string(value);
    out += end;
}

void swordStats(Weaponsinfo& p, int64_t L, engine::Random& random) {
    // At level 35 the attack is a draw of 1000 to 1499 plus 875; whole-number division makes the
    // attack speed 3 + 20 = 23 and the vampire value 3 + 5 = 8.
    p.attack = engine::clamp32(random.range(1000, 1500) + 25 * L);
    p.attackspeed = toUnsigned(L / 10 + 20);
    p.vampire = toUnsigned(L / 10 + 5);
    line(p.iteminfos, "攻击:", p.attack, "\r\n");
    line(p.iteminfos, "攻速:", p.attackspeed, "%\r\n");
    line(p.iteminfos, "吸血:", p.vampire, "%\r\n");
}

// No cap here, unlike the chest roll; the sum is taken in double and stored as a float.
void defensiveStats(Weaponsinfo& p, int64_t L, engine::Random& random) {
    p.reply = engine::clamp32(random.range(100, 200) + 5 * L);
    // Level 300 gives 0.1 + 0.1 = 0.2, shown as 20%.
    p.damageFree = static_cast<float>(static_cast<double>(L) / 3000.0 + 0.1);
    p.behurt = engine::clamp32(L / 10 + 10);
    p.addblood = engine::clamp32(random.range(1000, 1500) + 50 * L);
    p.vampire = toUnsigned(L / 10 + 5);
    line(p.iteminfos, "生命回复:", p.reply, "\r\n");
    p.iteminfos += "伤害减免:" + panelNumberText(p.damageFree * 100.0f) + "%\r\n";
    line(p.iteminfos, "反伤:", p.behurt, "%\r\n");
    line(p.iteminfos, "血量:", p.addblood, "\r\n");
    line(p.iteminfos, "吸血:", p.vampire, "%\r\n");
}

}  // namespace

BossPiece bossPieceOfDraw(int32_t draw) {
    // Of the draws 0 to 99, 26 give the sword, 25 each the shoes and the shield, and 24 the
    // helmet.
    if (draw <= 25) return BossPiece::Sword;
    if (draw <= 50) return BossPiece::Shoes;
    if (draw <= 75) return BossPiece::Shield;
    return BossPiece::Helmet;
}

std::string_view bossPieceText(BossPiece piece) {
    return kindOf(piece).text;
}

int32_t bossPieceRow(BossPiece piece) {
    return kindOf(piece).row;
}

Weaponsinfo makeBossPiece(BossPiece piece, const WeaponsItem& row, int32_t levelNumber,
                          engine::Random& random) {
    Weaponsinfo p;
    p.Quality = kTopQuality;
    p.color = qualityColor(kTopQuality);
    p.icon = row.icon;
    p.type = row.type;
    p.Wtype = row.wtype;
    p.iteminfo = row.iteminfo;
    p.itemName = row.itemName;
    // In 64 bits, products such as 50 * L cannot overflow before clamp32 narrows the sum.
    const int64_t L = levelNumber;
    line(p.iteminfos, kindOf(piece).header, L, "\r\n");
    if (piece == BossPiece::Sword)
        swordStats(p, L, random);
    else
        defensiveStats(p, L, random);
    p.iteminfos += "品质:" + std::to_string(kTopQuality);
    return p;
}

}  // namespace leaf
