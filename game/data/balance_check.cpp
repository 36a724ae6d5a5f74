// The ranges of the balance: every number the rules can use without overflow or a price that
// pays the player, and every table with its entry for each place.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/data/balance.h"
#include "game/data/pref_keys.h"
#include "game/data/wallet.h"

namespace leaf {

namespace {

// Large enough for any tuning, small enough that level x amount x factor stays inside 64 bits
// for every level number a 32-bit counter reaches.
constexpr int64_t kMostAmount = 1'000'000;
// Even at the largest 32-bit level, 2,147,483,647 x 1,000,000 x 1,000 is about 2.1e18, under the
// 64-bit limit of about 9.2e18. Raising this limit or kMostAmount eats into that margin of roughly
// four.
constexpr int64_t kMostFactor = 1'000;
constexpr int64_t kMostLevel = 1'000'000;
// The wave base and offsets are checked down to the negative of this limit too; a billion fits a
// signed 32-bit number with either sign.
constexpr int64_t kMostOffset = 1'000'000'000;
constexpr int32_t kMostPrice = 1'000'000;
// 30,000 doubled 15 times still fits a 32-bit price.
constexpr int32_t kMostFirstPrice = 30'000;
// The two price limits hold together: 30,000 x 2^16 is 1,966,080,000, still below 2,147,483,647.
// One more doubling would not fit.
constexpr int32_t kMostDoublings = 16;
constexpr int32_t kMostOneIn = 1'000;
constexpr int kDifficulties = 3;
constexpr int kTalents = 9;

// Gathers failures instead of stopping at the first, so a single pass reports the problems of the
// whole balance. The check functions below share one Checker and add to its list in the order they
// are called.
class Checker {
public:
    explicit Checker(const std::string& file) : file_(file) {}

    // Both ends are allowed. The parameters are 64 bits wide so that 32-bit fields and the wider
    // limits compare without narrowing.
    void range(const std::string& at, int64_t value, int64_t low, int64_t high) {
        if (value >= low && value <= high) return;
        fail(at, "expected a number from " + std::to_string(low) + " to " + std::to_string(high) +
                     ", found " + std::to_string(value));
    }

    // NaN and the infinities are refused along with negative numbers. The limits passed here,
    // 1,000,000 and 1,000, are exact as floats, so the conversion does not shift the bound.
    void fraction(const std::string& at, float value, float high) {
        if (std::isfinite(value) && value >= 0 && value <= high) return;
        fail(at, "expected a number from 0 to " + trimmed(high) + ", found " + trimmed(value));
    }

    void fail(const std::string& at, std::string detail) {
        out_.emplace_back(file_, at, std::move(detail));
    }

    // A table with one entry for each of `wanted` places, numbered from 1 in `field`.
    template <class Entry>
    bool numbered(const std::string& at, const std::vector<Entry>& table, size_t wanted,
                  int32_t Entry::*field, const char* name) {
        // A wrong length gives one error rather than one for each shifted entry, and false tells
        // the caller to leave out its own checks of the entries.
        if (table.size() != wanted) {
            fail(at, "expected " + std::to_string(wanted) + " entries, found " +
                         std::to_string(table.size()));
            return false;
        }
        // Entry 0 must hold 1, entry 1 must hold 2 and so on, which rules out gaps, duplicates and
        // swapped entries.
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].*field != static_cast<int32_t>(i + 1))
                fail(at + "/" + std::to_string(i) + "/" + name,
                     "expected " + std::to_string(i + 1) +
                         " (entries run from 1 in order), found " +
                         std::to_string(table[i].*field));
        // Wrong numbers are reported by now but do not turn this false: the length fits, so the
        // caller still checks the other fields of each entry.
        return true;
    }

    // Moves the list out, so it belongs after the last check.
    std::vector<engine::DataError> take() { return std::move(out_); }

private:
    static std::string trimmed(float v) {
        // std::to_string writes six decimals: 0.25 becomes "0.250000" and is cut to "0.25", while
        // 1000 becomes "1000.000000", then "1000." and "1000". The point stops the loop, so zeros
        // of the whole part stay.
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    // A reference, not a copy: the string given to the constructor must outlive the Checker.
    const std::string& file_;
    std::vector<engine::DataError> out_;
};

// Builds the place named in an error, with the index counted from 0: "/waves/growth", 4 and "hp"
// give "/waves/growth/4/hp".
std::string at(const std::string& table, size_t i, const char* field) {
    return table + "/" + std::to_string(i) + "/" + field;
}

void checkLevelUp(const LevelUpBalance& b, Checker& c) {
    c.range("/levelUp/attack", b.attack, 0, kMostAmount);
    c.range("/levelUp/health", b.health, 0, kMostAmount);
    c.range("/levelUp/maxhealth", b.maxhealth, 0, kMostAmount);
    c.range("/levelUp/defence", b.defence, 0, kMostAmount);
    c.fraction("/levelUp/magicResistance", b.magicResistance, kMostAmount);
}

void checkBooks(const BooksBalance& b, Checker& c) {
    c.range("/books/upChance", b.upChance, 0, 100);
    // The two chances share 100: with upChance 30, downChance may be at most 70. The clamp keeps
    // this bound sensible when upChance is itself out of range, so 130 leaves 0 and -5 leaves 100
    // rather than 105.
    c.range("/books/downChance", b.downChance, 0, 100 - std::clamp(b.upChance, 0, 100));
    const std::pair<const char*, const BookRoll*> rolls[] = {
        {"/books/maxhealth", &b.maxhealth},
        {"/books/attack", &b.attack},
        {"/books/attackspeed", &b.attackspeed}};
    // The sign is not tied to the direction: either amount may be negative.
    for (const auto& [name, roll] : rolls) {
        c.range(std::string(name) + "/up", roll->up, -kMostAmount, kMostAmount);
        c.range(std::string(name) + "/down", roll->down, -kMostAmount, kMostAmount);
    }
}

void checkWaves(const WavesBalance& w, Checker& c) {
    c.range("/waves/mostEnemies", w.mostEnemies, 1, 10);
    c.range("/waves/hpPerLevel", w.hpPerLevel, 0, kMostAmount);
    c.range("/waves/attackPerLevel", w.attackPerLevel, 0, kMostAmount);
    c.range("/waves/attackBase", w.attackBase, -kMostOffset, kMostOffset);
    // Bands of three entries, difficulties 1 to 3, each band starting later than the one before.
    const std::string table = "/waves/growth";
    // An incomplete last band is reported, but its entries are still checked below; that stays
    // inside the table because a band's first entry never comes after the entry being checked.
    if (w.growth.size() % kDifficulties != 0)
        c.fail(table, "expected entries in bands of three (difficulties 1, 2 and 3), found " +
                          std::to_string(w.growth.size()));
    for (size_t i = 0; i < w.growth.size(); ++i) {
        const WaveGrowth& g = w.growth[i];
        // Index of the band's first entry. For i = 4 the band starts at 3 and the expected
        // difficulty is 2.
        const size_t band = i - i % kDifficulties;
        const int32_t difficulty = static_cast<int32_t>(i % kDifficulties) + 1;
        if (g.difficulty != difficulty)
            c.fail(at(table, i, "difficulty"),
                   "expected " + std::to_string(difficulty) +
                       " (each band lists difficulties 1, 2 and 3 in order), found " +
                       std::to_string(g.difficulty));
        if (i != band && g.fromLevel != w.growth[band].fromLevel)
            c.fail(at(table, i, "fromLevel"), "expected " +
                                                  std::to_string(w.growth[band].fromLevel) +
                                                  ", the level of its band's first entry, found " +
                                                  std::to_string(g.fromLevel));
        // The first band has none before it, and the test for 0 also keeps the unsigned
        // subtraction from wrapping. With earlier bands from levels 1 and 10, the third must start
        // at 11 or later.
        const int64_t after = band == 0 ? 0 : w.growth[band - kDifficulties].fromLevel;
        // Only the first entry of a band is held to the order; the other two are compared with
        // that entry above, so one misplaced band is not reported three times.
        if (i == band) c.range(at(table, i, "fromLevel"), g.fromLevel, after + 1, kMostLevel);
        c.range(at(table, i, "hp"), g.hp, 0, kMostAmount);
        c.range(at(table, i, "attack"), g.attack, 0, kMostAmount);
        c.range(at(table, i, "attackOffset"), g.attackOffset, -kMostOffset, kMostOffset);
    }
}

void checkBosses(const BossesBalance& b, Checker& c) {
    c.range("/bosses/healthPerLevel", b.healthPerLevel, 1, kMostAmount);
    c.range("/bosses/attackPerLevel", b.attackPerLevel, 0, kMostAmount);
    // Unlike the base of the waves, this one may not be negative.
    c.range("/bosses/attackBase", b.attackBase, 0, kMostOffset);
    c.range("/bosses/lateFromLevel", b.lateFromLevel, 1, kMostLevel);
    c.range("/bosses/lateHealthPerLevel", b.lateHealthPerLevel, 0, kMostAmount);
    c.range("/bosses/lateAttackPerLevel", b.lateAttackPerLevel, 0, kMostAmount);
    const std::string table = "/bosses/difficulty";
    if (!c.numbered(table, b.difficulty, kDifficulties, &BossFactor::difficulty, "difficulty"))
        return;
    for (size_t i = 0; i < b.difficulty.size(); ++i) {
        // Factors start at 1, since a factor of 0 would wipe out whatever it multiplies.
        c.range(at(table, i, "health"), b.difficulty[i].health, 1, kMostFactor);
        c.range(at(table, i, "attack"), b.difficulty[i].attack, 1, kMostFactor);
    }
}

void checkSettlement(const SettlementBalance& s, Checker& c) {
    c.range("/settlement/fromLevel", s.fromLevel, 1, kMostLevel);
    const std::string table = "/settlement/difficulty";
    if (!c.numbered(table, s.difficulty, kDifficulties, &LeafFactor::difficulty, "difficulty"))
        return;
    // Zero is allowed here, unlike in the boss factors: a difficulty may pay no leaves.
    for (size_t i = 0; i < s.difficulty.size(); ++i)
        c.range(at(table, i, "leavesPerLevel"), s.difficulty[i].leavesPerLevel, 0, kMostFactor);
}

void checkTalents(const TalentsBalance& t, Checker& c) {
    const TalentAmounts& a = t.perLevel;
    // Widened to one integer type so that a single loop can check them all; defencePerKill is a
    // float and is checked on its own below.
    const std::pair<const char*, int64_t> amounts[] = {
        {"attack", a.attack},       {"defence", a.defence},
        {"maxhealth", a.maxhealth}, {"regeneration", a.regeneration},
        {"lifeSteal", a.lifeSteal}, {"birdAttack", a.birdAttack},
        {"leaves", a.leaves},       {"reflection", a.reflection}};
    for (const auto& [name, value] : amounts)
        c.range(std::string("/talents/perLevel/") + name, value, 0, kMostAmount);
    c.fraction("/talents/perLevel/defencePerKill", a.defencePerKill, 1000);
    const std::string table = "/talents/prices";
    // The entry at index 0 must belong to talent 1 and the last to talent 9, so a talent's prices
    // are found at its number less one.
    if (!c.numbered(table, t.prices, kTalents, &TalentPrice::talent, "talent")) return;
    for (size_t i = 0; i < t.prices.size(); ++i) {
        const TalentPrice& p = t.prices[i];
        c.range(at(table, i, "cap"), p.cap, 1, kMostLevel);
        // Prices of talents start at 1, so neither the first nor the flat price can be free or
        // negative.
        c.range(at(table, i, "firstPrice"), p.firstPrice, 1, kMostFirstPrice);
        c.range(at(table, i, "doublingLevels"), p.doublingLevels, 0, kMostDoublings);
        c.range(at(table, i, "flatPrice"), p.flatPrice, 1, kMostPrice);
    }
}

void checkPets(const PetsBalance& p, Checker& c) {
    c.range("/pets/skillOneIn", p.skillOneIn, 1, kMostOneIn);
    c.range("/pets/refinePrice", p.refinePrice, 1, kMostPrice);
    c.range("/pets/advancePricePerGrade", p.advancePricePerGrade, 0, kMostPrice);
    c.range("/pets/advanceOneIn", p.advanceOneIn, 1, kMostOneIn);
}

void checkSkills(const SkillsBalance& s, Checker& c) {
    // Skill prices may be 0 but not negative, as a negative price would add to the player's money
    // when paid.
    c.range("/skills/pricePerLevel", s.pricePerLevel, 0, kMostAmount);
    c.range("/skills/priceBase", s.priceBase, 0, kMostPrice);
    c.range("/skills/redrawPrice", s.redrawPrice, 0, kMostPrice);
}

void checkWheel(const WheelBalance& w, Checker& c) {
    c.range("/wheel/spinPrice", w.spinPrice, 1, kMostPrice);
    const std::string table = "/wheel/prizes";
    // Prizes carry no number of their own to compare, so only the count is checked before the
    // entries.
    if (w.prizes.size() != kWheelSlots) {
        c.fail(table, "expected " + std::to_string(kWheelSlots) +
                          " entries, one for each slot of the wheel, found " +
                          std::to_string(w.prizes.size()));
        return;
    }
    for (size_t i = 0; i < w.prizes.size(); ++i) {
        const WheelPrizeEntry& prize = w.prizes[i];
        // The key must name a currency the wallet knows. The message repeats the accepted names by
        // hand, so it has to change together with them.
        if (!currencyNamed(prize.key))
            c.fail(at(table, i, "key"),
                   "expected one of \"gold_leaf\", \"pet_strone\", \"petinit_strone\" and "
                   "\"heroskinshards\" (the counts a prize can add to)");
        c.range(at(table, i, "amount"), prize.amount, 1, kMostPrice);
    }
}

}  // namespace

// A failed section does not stop the later ones, and an empty result means that every check
// passed.
std::vector<engine::DataError> checkBalance(const Balance& balance, const std::string& file) {
    Checker c(file);
    // Equal ends accept exactly one version. The other sections are checked even when it differs.
    c.range("/version", balance.version, kBalanceVersion, kBalanceVersion);
    checkLevelUp(balance.levelUp, c);
    checkBooks(balance.books, c);
    checkWaves(balance.waves, c);
    checkBosses(balance.bosses, c);
    checkSettlement(balance.settlement, c);
    checkTalents(balance.talents, c);
    checkPets(balance.pets, c);
    checkSkills(balance.skills, c);
    checkWheel(balance.wheel, c);
    return c.take();
}

}  // namespace leaf
