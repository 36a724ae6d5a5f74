// Health bars shrink horizontally: a UI bar through its rectangle's scale, a bar drawn in the
// world through its object's own scale.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/elements.h"

namespace leaf {

inline float barScaleX(const engine::GameObject& bar) {
    if (const auto* rect = bar.get<engine::UiRect>()) return rect->scaleX;
    return bar.transform.localScale.x;
}

inline void setBarScaleX(engine::GameObject& bar, float scale) {
    if (auto* rect = bar.get<engine::UiRect>())
        rect->scaleX = scale;
    else
        bar.transform.localScale.x = scale;
}

// The share of a full bar that `health` of `maxhealth` fills; an empty maximum shows nothing
// rather than dividing by zero.
inline float healthShare(double health, double maxhealth) {
    if (maxhealth <= 0) return 0;
    return static_cast<float>(health) / static_cast<float>(maxhealth);
}

}  // namespace leaf
