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

}  // namespace leaf
