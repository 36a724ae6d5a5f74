// The run's level counter and the level the top bar shows.
#pragma once

#include <algorithm>
#include <cstdint>

namespace leaf {

// `LvNumber` counts one ahead of the top bar: once level L has started it holds L + 1, the next
// level to start, and 0 before the first. The wave and boss stats, the shop stops, the payouts
// and the advert rewards all take this number, so where a formula takes it its parameter is
// called `nextLevel`; the label is the one place that shows the level being fought.
inline int32_t shownLevel(int32_t nextLevel) {
    return std::max(nextLevel, 1) - 1;
}

}  // namespace leaf
