// A fighter's health bar: the share of the bar its health fills, drawn by the bar scale that
// every shrinking bar uses.
#pragma once

#include "game/ui/bar_scale.h"

namespace leaf {

// The share of a full bar that `health` of `maxhealth` fills; an empty maximum shows nothing
// rather than dividing by zero.
inline float healthShare(double health, double maxhealth) {
    if (maxhealth <= 0) return 0;
    return static_cast<float>(health) / static_cast<float>(maxhealth);
}

}  // namespace leaf
