// The ranges of the run save's numbers, one table per record.
#include "game/data/run_save_ranges.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/data_error.h"
#include "engine/json/writer.h"
#include "game/data/data_assets.h"

namespace leaf {

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
// Fractions, multipliers and resistances grow by small steps each level; none gets near this.
constexpr double kFloatStatMax = 1e12;
// A boss reward's damage reduction grows by a 3000th a level without a cap, from 0.1; stored as
// a float, so the top is that float's own value.
constexpr double kBossReductionMax =
    static_cast<float>(static_cast<double>(kInt32Max) / 3000.0 + 0.1);

template <class R, class M>
struct Range {
    const char* name;
    M R::*member;
    // Integers compare as 64-bit, floats as double.
    std::conditional_t<std::is_floating_point_v<M>, double, int64_t> lo, hi;
};

using P = playerParameter;

// Counters and percentages that only grow stay at or above 0. A pet's bonus is at most its cap,
// and below 0 only while its base stat is.
constexpr Range<P, int32_t> kHeroInts[] = {
    {"attackspeedbook", &P::attackspeedbook, 0, kMaxTakes},
    {"attackbook", &P::attackbook, 0, kMaxTakes},
    {"lifebook", &P::lifebook, 0, kMaxTakes},
    {"panda", &P::panda, 0, kMaxTakes},
    {"pandaaddnumberpre", &P::pandaaddnumberpre, 0, kMaxTakes},
    {"hema", &P::hema, 0, kMaxTakes},
    {"dog", &P::dog, 0, kMaxTakes},
    {"reply", &P::reply, 0, kInt32Max},
    {"killReply", &P::killReply, 0, kInt32Max},
    {"behurt", &P::behurt, 0, kInt32Max},
    {"lv", &P::lv, 0, kInt32Max},
    {"miss", &P::miss, 0, kInt32Max},
    {"vampire", &P::vampire, 0, kInt32Max},
    // Shop skills and taking off pieces lower it without a floor; it is raised to 1 only at the
    // hero's next frame, and a save can come before that.
    {"attackspeed", &P::attackspeed, kInt32Min, kInt32Max},
    {"execution", &P::execution, 0, kInt32Max},
    {"boxnumber", &P::boxnumber, 0, kInt32Max},
    {"attacktemp", &P::attacktemp, 0, kInt32Max},
    {"callattackadd", &P::callattackadd, 0, kInt32Max},
    {"callattackspeed", &P::callattackspeed, 0, kInt32Max},
};

constexpr Range<P, int64_t> kHeroLongs[] = {
    {"pandaaddnumber", &P::pandaaddnumber, kInt64Min / 400, 10},
    {"hemaaddnumber", &P::hemaaddnumber, kInt64Min / 500, 50},
    {"hemaaddnumberpre", &P::hemaaddnumberpre, 0, kMaxTakes},
    {"dogaddnumber", &P::dogaddnumber, kInt64Min / 1000, 100},
    {"dogaddnumberpre", &P::dogaddnumberpre, 0, kMaxTakes},
    // Shop skills and the books take from these without a floor (a hero of no health is dead at
    // its next frame, which can come after a save), and every rule adds to them saturating, so
    // every 64-bit value is one play can hold.
    {"attack", &P::attack, kInt64Min, kInt64Max},
    {"Defensive", &P::Defensive, kInt64Min, kInt64Max},
    {"maxhealth", &P::maxhealth, kInt64Min, kInt64Max},
    {"health", &P::health, kInt64Min, kInt64Max},
};

// The temporary attack's clock runs a frame below 0 before it stops; designer values may be
// anything finite. Every take of shop skill 2 lowers the critical chance by a hundredth, without
// a floor. The reduction beyond its cap is turned into defence, so taking off the pieces that
// passed the cap leaves it below what they add, below 0 when they add more than the cap.
constexpr Range<P, float> kHeroFloats[] = {
    {"damage", &P::damage, 0, kFloatStatMax},
    {"bowattack", &P::bowattack, -kFloatStatMax, kFloatStatMax},
    {"damageFree", &P::damageFree, -kFloatStatMax, kFloatStatMax},
    {"mokang", &P::mokang, 0, kFloatStatMax},
    {"attacktemptime", &P::attacktemptime, -kFloatStatMax, kFloatStatMax},
    {"movespeed", &P::movespeed, -kFloatStatMax, kFloatStatMax},
    {"chaseSpeed", &P::chaseSpeed, -kFloatStatMax, kFloatStatMax},
    {"idleTime", &P::idleTime, -kFloatStatMax, kFloatStatMax},
    {"attackArea", &P::attackArea, -kFloatStatMax, kFloatStatMax},
};

using S = SaveData;

// The run controller's level, chest and talent counters, and the coins of the shop.
constexpr Range<S, int32_t> kRunInts[] = {
    {"LvNumber", &S::LvNumber, 0, kInt32Max},
    {"boxGod", &S::boxGod, 0, kInt32Max},
    {"Guarantee", &S::Guarantee, 0, kInt32Max},
    {"GuaranteeBoxN", &S::GuaranteeBoxN, 0, kInt32Max},
    {"drop", &S::drop, 0, kInt32Max},
    {"tennext", &S::tennext, 0, kInt32Max},
    {"tenBoxN", &S::tenBoxN, 0, kInt32Max},
    {"richT", &S::richT, 0, kInt32Max},
    {"richTN", &S::richTN, 0, kInt32Max},
    {"Invisible", &S::Invisible, 0, kInt32Max},
    {"Thorns", &S::Thorns, 0, kInt32Max},
    {"Bats", &S::Bats, 0, kInt32Max},
    {"Robust", &S::Robust, 0, kInt32Max},
    {"cool", &S::cool, 0, kInt32Max},
    {"shoperaddblood", &S::shoperaddblood, 0, kInt32Max},
    {"addmaxhp", &S::addmaxhp, 0, kInt32Max},
    {"coins", &S::coins, 0, kInt32Max},
};

using W = Weaponsinfo;

// Rolled pieces carry the rolled stats, all at or above 0, and a quality from 0 to 4. A chest's
// reduction stops at 0.3; a boss reward's grows with the level.
constexpr Range<W, int32_t> kPieceInts[] = {
    {"attack", &W::attack, 0, kInt32Max},       {"Quality", &W::Quality, 0, 4},
    {"addblood", &W::addblood, 0, kInt32Max},   {"behurt", &W::behurt, 0, kInt32Max},
    {"bowattack", &W::bowattack, 0, kInt32Max}, {"reply", &W::reply, 0, kInt32Max},
    {"killReply", &W::killReply, 0, kInt32Max}, {"execution", &W::execution, 0, kInt32Max},
};

constexpr Range<W, float> kPieceFloats[] = {
    {"damageFree", &W::damageFree, 0, kBossReductionMax},
};

constexpr Range<engine::Color, float> kColour[] = {
    {"r", &engine::Color::r, 0, 1},
    {"g", &engine::Color::g, 0, 1},
    {"b", &engine::Color::b, 0, 1},
    {"a", &engine::Color::a, 0, 1},
};

std::string shown(int64_t v) {
    return std::to_string(v);
}

std::string shown(double v) {
    return engine::json::toJson(v);
}

template <class R, class M, std::size_t N>
void check(const R& record, const Range<R, M> (&ranges)[N], const std::string& base) {
    for (const auto& r : ranges) {
        const auto v = static_cast<decltype(r.lo)>(record.*(r.member));
        // NaN fails both comparisons, and so is outside every range.
        if (v >= r.lo && v <= r.hi) continue;
        throw engine::DataError(
            "PlayData", base + "/" + r.name,
            "expected " + shown(r.lo) + " to " + shown(r.hi) + ", found " + shown(v));
    }
}

}  // namespace

void checkPieceRanges(const Weaponsinfo& piece, const std::string& pointer) {
    check(piece, kPieceInts, pointer);
    check(piece, kPieceFloats, pointer);
    check(piece.color, kColour, pointer + "/color");
}

void checkRunSaveRanges(const SaveData& data) {
    check(data, kRunInts, "");
    check(data.player, kHeroInts, "/player");
    check(data.player, kHeroLongs, "/player");
    check(data.player, kHeroFloats, "/player");
    for (std::size_t i = 0; i < data.skills.size(); ++i) {
        const SkillItem& skill = data.skills[i];
        const std::string at = "/skills/" + std::to_string(i);
        if (skill.skillLV < 0 || int64_t{skill.skillLV} > kMaxTakes)
            throw engine::DataError(
                "PlayData", at + "/skillLV",
                "expected 0 to " + shown(kMaxTakes) + ", found " + shown(int64_t{skill.skillLV}));
        if (skill.itemId >= static_cast<uint32_t>(kSkillCount))
            throw engine::DataError("PlayData", at + "/itemId",
                                    "expected 0 to " + shown(int64_t{kSkillCount - 1}) +
                                        ", found " + shown(int64_t{skill.itemId}));
    }
}

}  // namespace leaf
