// Behaviour of the UI elements that have rules of their own.
#include "engine/ui/elements.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiSlider::set(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    auto listeners = onValueChanged;
    for (auto& f : listeners) f(v);
}

}  // namespace engine
