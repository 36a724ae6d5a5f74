// Bars that shrink from full along their length: a UI bar through its rectangle's scale, a bar
// drawn in the world through its object's own scale. The fighters' health bars and the hub's
// talent bars are both drawn this way.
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

}  // namespace leaf
