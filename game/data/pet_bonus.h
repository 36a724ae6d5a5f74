// The effective percentage of a pet's rolled bonus, the same on the hub's pages and in the run.
#pragma once

#include <cmath>
#include <cstdint>

namespace leaf {

// The rolled percentage kept to one decimal (an exact half going to the even neighbour), plus one
// point per grade level above the first. A stored value that is not a number counts as no bonus,
// so a damaged store cannot hand the hero an infinite stat.
inline float petEffectiveBonus(float stored, int32_t grade) {
    if (!std::isfinite(stored)) stored = 0;
    double rolled = std::nearbyint(static_cast<double>(stored) * 10.0) / 10.0;
    return static_cast<float>(rolled + static_cast<double>(grade) - 1.0);
}

}  // namespace leaf
