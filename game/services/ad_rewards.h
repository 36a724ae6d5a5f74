// What each rewarded advert of a run pays, by the run's next level number.
#pragma once

#include <cstdint>

#include "engine/util/math.h"

namespace leaf {

// The continue offer pays one skill price of the shop, the coins-short window two.
inline int32_t shopAdCoins(int32_t nextLevel) {
    return engine::clamp32(2 * int64_t{nextLevel} + 88);
}
inline int32_t coinAdCoins(int32_t nextLevel) {
    return engine::clamp32(4 * int64_t{nextLevel} + 176);
}

// The death page's advert: a leaf per ten levels and one more, scaled by the difficulty (2 doubles,
// 3 quadruples, anything else pays as 1), plus the level of permanent talent 7.
inline int32_t deathAdLeaves(int32_t nextLevel, int32_t trouble, int32_t tianfu7Lv) {
    int64_t base = nextLevel / 10 + 1;
    if (trouble == 2) base *= 2;
    if (trouble == 3) base *= 4;
    return engine::clamp32(base + tianfu7Lv);
}

}  // namespace leaf
