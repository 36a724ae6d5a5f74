// The run talents taken at the start of a run, each a flag (0 or 1), with the chest counters two
// of them keep: the run holds them and the run save stores them, as one record.
#pragma once

#include <cstdint>

namespace leaf {

struct RunTalents {
    int32_t boxGod = 0;
    int32_t Guarantee = 0;
    int32_t GuaranteeBoxN = 0;
    int32_t drop = 0;
    int32_t tennext = 0;
    int32_t tenBoxN = 0;
    int32_t richT = 0;
    int32_t richTN = 0;
    int32_t Invisible = 0;
    int32_t Thorns = 0;
    int32_t Bats = 0;
    int32_t Robust = 0;
    int32_t cool = 0;
    int32_t shoperaddblood = 0;
    int32_t addmaxhp = 0;

    bool operator==(const RunTalents&) const = default;
};

// The talent that makes the hero harder to hurt: it changes the hero and sets no flag above.
inline constexpr int32_t kDamageFreeTalent = 11;

// The names a run's history gives the talents, in talent number order from 1: the flag each sets,
// and "damageFree" for the one that sets none.
inline constexpr const char* kRunTalentNames[] = {
    "boxGod", "Guarantee", "drop", "tennext",    "richT",          "Invisible", "Thorns",
    "Bats",   "Robust",    "cool", "damageFree", "shoperaddblood", "addmaxhp"};

}  // namespace leaf
