// One stored preference value: the type it was written with travels with it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/util/bit_cast.h"

namespace engine {

using PrefValue = std::variant<int32_t, float, std::string>;

// Floats compare by their bits: rewriting 0 with -0, or NaN with the same NaN, must be judged
// by what would land on disk, not by IEEE equality.
inline bool sameStoredValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return bit_cast<uint32_t>(*fa) == bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace engine
