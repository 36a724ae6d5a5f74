// The numbers a designer tunes, read from DataAssets/balance: how the hero grows at each level,
// the enemy and boss formulas' factors, the settlement's leaves, the permanent talents, the
// pets' cultivation prices and chances, the shop's skill price and the lucky wheel's prizes. The
// rules keep the formulas; this record holds their constants, and each world reaches it through its
// own resources, so a test or a simulation can hand a world another one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/data_error.h"
#include "engine/json/fields.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

namespace leaf {

inline constexpr std::string_view kBalanceAsset = "DataAssets/balance";
inline constexpr int32_t kBalanceVersion = 1;
// The lucky wheel has a prize for each of its slots.
inline constexpr int kWheelSlots = 10;

// What every level start adds to the hero.
struct LevelUpBalance {
    int64_t attack = 0;
    int64_t health = 0;
    int64_t maxhealth = 0;
    int64_t defence = 0;
    float magicResistance = 0;
};

// A shop book moves its stat at each level start: up with one chance in a hundred draws, down
// with the next, unchanged otherwise.
struct BookRoll {
    int64_t up = 0;
    int64_t down = 0;
};

struct BooksBalance {
    int32_t upChance = 0;    // percent
    int32_t downChance = 0;  // percent, after the up chance
    BookRoll maxhealth;
    BookRoll attack;
    BookRoll attackspeed;
};

// The extra growth of an ordinary enemy from level number `fromLevel` on, at one difficulty:
// health gains hp x (N - 1), attack gains attack x N + attackOffset. The highest band that has
// begun applies.
struct WaveGrowth {
    int32_t fromLevel = 0;
    int32_t difficulty = 0;
    int64_t hp = 0;
    int64_t attack = 0;
    int64_t attackOffset = 0;
};

// An ordinary enemy of level number N: its template's health + hpPerLevel x (N - 1), attack
// attackPerLevel x N + attackBase, then the growth band's extra.
struct WavesBalance {
    int32_t mostEnemies = 0;
    int64_t hpPerLevel = 0;
    int64_t attackPerLevel = 0;
    int64_t attackBase = 0;
    std::vector<WaveGrowth> growth;  // by band, then difficulty 1, 2, 3
};

struct BossFactor {
    int32_t difficulty = 0;
    int64_t health = 0;
    int64_t attack = 0;
};

// A boss of level number N: health healthPerLevel x N, attack attackPerLevel x N + attackBase;
// from lateFromLevel on, health gains lateHealthPerLevel x N and attack lateAttackPerLevel x N;
// then both are multiplied by the difficulty's factors.
struct BossesBalance {
    int64_t healthPerLevel = 0;
    int64_t attackPerLevel = 0;
    int64_t attackBase = 0;
    int32_t lateFromLevel = 0;
    int64_t lateHealthPerLevel = 0;
    int64_t lateAttackPerLevel = 0;
    std::vector<BossFactor> difficulty;  // difficulty 1, 2, 3
};

struct LeafFactor {
    int32_t difficulty = 0;
    int32_t leavesPerLevel = 0;
};

// A run that ends at level number fromLevel or later pays its level number times its
// difficulty's factor, plus the leaf talent's share.
struct SettlementBalance {
    int32_t fromLevel = 0;
    std::vector<LeafFactor> difficulty;  // difficulty 1, 2, 3
};

// What one level of each permanent talent gives; talent 9 gives nothing.
struct TalentAmounts {
    int64_t attack = 0;        // talent 1
    int64_t defence = 0;       // talent 2
    int64_t maxhealth = 0;     // talent 3
    int64_t regeneration = 0;  // talent 4, health a regeneration tick
    int64_t lifeSteal = 0;     // talent 5, percent
    int64_t birdAttack = 0;    // talent 6
    int64_t leaves = 0;        // talent 7, at the end of a paying run
    int64_t reflection = 0;    // talent 8
    float defencePerKill = 0;  // talent 8, defence each kill adds
};

// The price of the next level from level L: firstPrice x 2^L while L < doublingLevels, then
// flatPrice; no level is sold past cap.
struct TalentPrice {
    int32_t talent = 0;
    int32_t cap = 0;
    int32_t firstPrice = 0;
    int32_t doublingLevels = 0;
    int32_t flatPrice = 0;
};

struct TalentsBalance {
    TalentAmounts perLevel;
    std::vector<TalentPrice> prices;  // talents 1 to 9
};

struct PetsBalance {
    int32_t skillOneIn = 0;            // each skill slot is granted with one chance in this many
    int32_t refinePrice = 0;           // refine stones a refine costs
    int32_t advancePricePerGrade = 0;  // refine stones an advance costs per grade held
    int32_t advanceOneIn = 0;  // past the first grade, each grade above it must win one in this
};

// The shop's offers cost pricePerLevel x N + priceBase coins; a redraw costs redrawPrice.
struct SkillsBalance {
    int64_t pricePerLevel = 0;
    int64_t priceBase = 0;
    int32_t redrawPrice = 0;
};

struct WheelPrizeEntry {
    std::string key;  // the stored count the prize adds to
    int32_t amount = 0;
};

struct WheelBalance {
    int32_t spinPrice = 0;
    std::vector<WheelPrizeEntry> prizes;  // by slot
};

struct Balance {
    int32_t version = 0;
    LevelUpBalance levelUp;
    BooksBalance books;
    WavesBalance waves;
    BossesBalance bosses;
    SettlementBalance settlement;
    TalentsBalance talents;
    PetsBalance pets;
    SkillsBalance skills;
    WheelBalance wheel;
};

// The difficulty's entry of a table kept per difficulty; any value but 2 and 3 plays as 1.
template <class Entry>
const Entry& forDifficulty(const std::vector<Entry>& table, int32_t difficulty) {
    const size_t column = difficulty == 2 ? 1 : difficulty == 3 ? 2 : 0;
    return table[column];
}

// The growth band that applies at level number N and the difficulty, or nothing below the first.
const WaveGrowth* waveGrowth(const WavesBalance& waves, int32_t N, int32_t difficulty);

// The talent's row of the price table, for a number from 1 to 9.
const TalentPrice& talentRow(const Balance& balance, int number);

// Every range problem of a balance record read whole; empty when the rules can use it.
std::vector<engine::DataError> checkBalance(const Balance& balance, const std::string& file);

// The shipped balance of the resources' folder, read and checked once, then shared; or the one
// given to useBalance. Throws engine::DataError naming the file, the entry and the field.
std::shared_ptr<const Balance> loadBalance(engine::Resources& resources);

// `base` with the entries that `text` names changed: objects name only the members they change,
// an array's entries change the entries at their places, and `{}` keeps an entry as it is. The
// result is checked as the shipped file is. Throws engine::DataError naming `source`.
std::shared_ptr<const Balance> changedBalance(const Balance& base, std::string_view text,
                                              const std::string& source);
// The same with the changes read from a file.
std::shared_ptr<const Balance> changedBalanceFile(const Balance& base, const std::string& file);

// Makes `balance` the one the resources' rules play with.
void useBalance(engine::Resources& resources, std::shared_ptr<const Balance> balance);

// The balance the world's rules play with.
const Balance& balanceOf(engine::World& world);

// Every problem of the shipped file, one message each.
std::vector<std::string> checkBalanceFile(engine::Resources& resources);

// Field lists. The stored names are the members' names.
constexpr auto jsonFields(engine::json::Tag<LevelUpBalance>) {
    using T = LevelUpBalance;
    return engine::json::fields(LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, health),
                                LEAFROAD_FIELD(T, maxhealth), LEAFROAD_FIELD(T, defence),
                                LEAFROAD_FIELD(T, magicResistance));
}

constexpr auto jsonFields(engine::json::Tag<BookRoll>) {
    return engine::json::fields(LEAFROAD_FIELD(BookRoll, up), LEAFROAD_FIELD(BookRoll, down));
}

constexpr auto jsonFields(engine::json::Tag<BooksBalance>) {
    using T = BooksBalance;
    return engine::json::fields(LEAFROAD_FIELD(T, upChance), LEAFROAD_FIELD(T, downChance),
                                LEAFROAD_FIELD(T, maxhealth), LEAFROAD_FIELD(T, attack),
                                LEAFROAD_FIELD(T, attackspeed));
}

constexpr auto jsonFields(engine::json::Tag<WaveGrowth>) {
    using T = WaveGrowth;
    return engine::json::fields(LEAFROAD_FIELD(T, fromLevel), LEAFROAD_FIELD(T, difficulty),
                                LEAFROAD_FIELD(T, hp), LEAFROAD_FIELD(T, attack),
                                LEAFROAD_FIELD(T, attackOffset));
}

constexpr auto jsonFields(engine::json::Tag<WavesBalance>) {
    using T = WavesBalance;
    return engine::json::fields(LEAFROAD_FIELD(T, mostEnemies), LEAFROAD_FIELD(T, hpPerLevel),
                                LEAFROAD_FIELD(T, attackPerLevel), LEAFROAD_FIELD(T, attackBase),
                                LEAFROAD_FIELD(T, growth));
}

constexpr auto jsonFields(engine::json::Tag<BossFactor>) {
    using T = BossFactor;
    return engine::json::fields(LEAFROAD_FIELD(T, difficulty), LEAFROAD_FIELD(T, health),
                                LEAFROAD_FIELD(T, attack));
}

constexpr auto jsonFields(engine::json::Tag<BossesBalance>) {
    using T = BossesBalance;
    return engine::json::fields(
        LEAFROAD_FIELD(T, healthPerLevel), LEAFROAD_FIELD(T, attackPerLevel),
        LEAFROAD_FIELD(T, attackBase), LEAFROAD_FIELD(T, lateFromLevel),
        LEAFROAD_FIELD(T, lateHealthPerLevel), LEAFROAD_FIELD(T, lateAttackPerLevel),
        LEAFROAD_FIELD(T, difficulty));
}

constexpr auto jsonFields(engine::json::Tag<LeafFactor>) {
    return engine::json::fields(LEAFROAD_FIELD(LeafFactor, difficulty),
                                LEAFROAD_FIELD(LeafFactor, leavesPerLevel));
}

constexpr auto jsonFields(engine::json::Tag<SettlementBalance>) {
    return engine::json::fields(LEAFROAD_FIELD(SettlementBalance, fromLevel),
                                LEAFROAD_FIELD(SettlementBalance, difficulty));
}

constexpr auto jsonFields(engine::json::Tag<TalentAmounts>) {
    using T = TalentAmounts;
    return engine::json::fields(LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, defence),
                                LEAFROAD_FIELD(T, maxhealth), LEAFROAD_FIELD(T, regeneration),
                                LEAFROAD_FIELD(T, lifeSteal), LEAFROAD_FIELD(T, birdAttack),
                                LEAFROAD_FIELD(T, leaves), LEAFROAD_FIELD(T, reflection),
                                LEAFROAD_FIELD(T, defencePerKill));
}

constexpr auto jsonFields(engine::json::Tag<TalentPrice>) {
    using T = TalentPrice;
    return engine::json::fields(LEAFROAD_FIELD(T, talent), LEAFROAD_FIELD(T, cap),
                                LEAFROAD_FIELD(T, firstPrice), LEAFROAD_FIELD(T, doublingLevels),
                                LEAFROAD_FIELD(T, flatPrice));
}

constexpr auto jsonFields(engine::json::Tag<TalentsBalance>) {
    return engine::json::fields(LEAFROAD_FIELD(TalentsBalance, perLevel),
                                LEAFROAD_FIELD(TalentsBalance, prices));
}

constexpr auto jsonFields(engine::json::Tag<PetsBalance>) {
    using T = PetsBalance;
    return engine::json::fields(LEAFROAD_FIELD(T, skillOneIn), LEAFROAD_FIELD(T, refinePrice),
                                LEAFROAD_FIELD(T, advancePricePerGrade),
                                LEAFROAD_FIELD(T, advanceOneIn));
}

constexpr auto jsonFields(engine::json::Tag<SkillsBalance>) {
    using T = SkillsBalance;
    return engine::json::fields(LEAFROAD_FIELD(T, pricePerLevel), LEAFROAD_FIELD(T, priceBase),
                                LEAFROAD_FIELD(T, redrawPrice));
}

constexpr auto jsonFields(engine::json::Tag<WheelPrizeEntry>) {
    return engine::json::fields(LEAFROAD_FIELD(WheelPrizeEntry, key),
                                LEAFROAD_FIELD(WheelPrizeEntry, amount));
}

constexpr auto jsonFields(engine::json::Tag<WheelBalance>) {
    return engine::json::fields(LEAFROAD_FIELD(WheelBalance, spinPrice),
                                LEAFROAD_FIELD(WheelBalance, prizes));
}

constexpr auto jsonFields(engine::json::Tag<Balance>) {
    using T = Balance;
    return engine::json::fields(LEAFROAD_FIELD(T, version), LEAFROAD_FIELD(T, levelUp),
                                LEAFROAD_FIELD(T, books), LEAFROAD_FIELD(T, waves),
                                LEAFROAD_FIELD(T, bosses), LEAFROAD_FIELD(T, settlement),
                                LEAFROAD_FIELD(T, talents), LEAFROAD_FIELD(T, pets),
                                LEAFROAD_FIELD(T, skills), LEAFROAD_FIELD(T, wheel));
}

}  // namespace leaf
