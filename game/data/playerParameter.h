// The hero's stat record: every number the run's rules keep about the hero, stored with the run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/fields.h"
#include "game/data/fighter_record.h"

namespace leaf {

// Attack, defence and health grow without bound over a long run, so they and the bonuses
// derived from them are 64-bit.
struct HeroStats {
    int32_t attackspeedbook = 0;
    int32_t attackbook = 0;
    int32_t lifebook = 0;
    int32_t panda = 0;
    int64_t pandaaddnumber = 0;
    int32_t pandaaddnumberpre = 0;
    int32_t hema = 0;
    int64_t hemaaddnumber = 0;
    int64_t hemaaddnumberpre = 0;
    int32_t dog = 0;
    int64_t dogaddnumber = 0;
    int64_t dogaddnumberpre = 0;
    int32_t killAdddamageToolsNumber = 0;
    // Starts empty, as do the three other kill lists below, so a fresh record has no entry even at
    // index 0; check the size before indexing.
    std::vector<int32_t> killAdddamageNumber;
    int32_t killAddbooldToolsNumber = 0;
    std::vector<int32_t> killAddbooldNumber;
    int32_t killtoolsNumber = 0;
    std::vector<int32_t> killNumber;
    int32_t killAddDefToolsNumber = 0;
    std::vector<int32_t> killAddDefNumber;
    // A fresh record is not all zeros: this and lv start at 1, attack at 20 and attackspeed at
    // 100. Clearing the memory to zero would give a different hero from HeroStats{}.
    float damage = 1.0f;
    int32_t reply = 0;
    int32_t killReply = 0;
    float bowattack = 0;
    int32_t behurt = 0;
    int32_t lv = 1;
    // May pass 2,147,483,647, the most an int32_t holds, so sums and copies of it need 64 bits
    // too.
    int64_t attack = 20;
    float damageFree = 0;
    int32_t miss = 0;
    int32_t vampire = 0;
    int64_t Defensive = 0;
    int32_t attackspeed = 100;
    int32_t execution = 0;
    float mokang = 0;
    int32_t boxnumber = 0;
    int32_t attacktemp = 0;
    int32_t callattackadd = 0;
    int32_t callattackspeed = 0;
    float attacktemptime = 0;
    bool move = false;
    // This and health both start at 0, so a new record has no health until other code sets them.
    int64_t maxhealth = 0;
    int64_t health = 0;

    // Compares every member, the lists by length and then by element. Floats compare by exact
    // value, so a NaN in one makes a record unequal even to itself.
    bool operator==(const HeroStats&) const = default;
};

using playerParameter = FighterRecord<HeroStats>;

// The tag carries the alias's real type, FighterRecord<HeroStats>, and the HeroStats inside it
// lets argument-dependent lookup find this overload in namespace leaf.
constexpr auto jsonFields(engine::json::Tag<playerParameter>) {
    using T = playerParameter;
    // Lists every member of HeroStats in declared order. A member added to the struct joins
    // operator== by itself but has to be added here by hand, or two records could differ in a
    // value the JSON never carries.
    return fighterFields<T>(
        LEAFROAD_FIELD(T, attackspeedbook), LEAFROAD_FIELD(T, attackbook),
        LEAFROAD_FIELD(T, lifebook), LEAFROAD_FIELD(T, panda), LEAFROAD_FIELD(T, pandaaddnumber),
        LEAFROAD_FIELD(T, pandaaddnumberpre), LEAFROAD_FIELD(T, hema),
        LEAFROAD_FIELD(T, hemaaddnumber), LEAFROAD_FIELD(T, hemaaddnumberpre),
        LEAFROAD_FIELD(T, dog), LEAFROAD_FIELD(T, dogaddnumber), LEAFROAD_FIELD(T, dogaddnumberpre),
        LEAFROAD_FIELD(T, killAdddamageToolsNumber), LEAFROAD_FIELD(T, killAdddamageNumber),
        LEAFROAD_FIELD(T, killAddbooldToolsNumber), LEAFROAD_FIELD(T, killAddbooldNumber),
        LEAFROAD_FIELD(T, killtoolsNumber), LEAFROAD_FIELD(T, killNumber),
        LEAFROAD_FIELD(T, killAddDefToolsNumber), LEAFROAD_FIELD(T, killAddDefNumber),
        LEAFROAD_FIELD(T, damage), LEAFROAD_FIELD(T, reply), LEAFROAD_FIELD(T, killReply),
        LEAFROAD_FIELD(T, bowattack), LEAFROAD_FIELD(T, behurt), LEAFROAD_FIELD(T, lv),
        LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, damageFree), LEAFROAD_FIELD(T, miss),
        LEAFROAD_FIELD(T, vampire), LEAFROAD_FIELD(T, Defensive), LEAFROAD_FIELD(T, attackspeed),
        LEAFROAD_FIELD(T, execution), LEAFROAD_FIELD(T, mokang), LEAFROAD_FIELD(T, boxnumber),
        LEAFROAD_FIELD(T, attacktemp), LEAFROAD_FIELD(T, callattackadd),
        LEAFROAD_FIELD(T, callattackspeed), LEAFROAD_FIELD(T, attacktemptime),
        LEAFROAD_FIELD(T, move), LEAFROAD_FIELD(T, maxhealth), LEAFROAD_FIELD(T, health));
}

}  // namespace leaf
