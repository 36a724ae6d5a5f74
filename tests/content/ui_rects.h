// What the layout tests ask of the UI's rectangles and trees: whether an object lies within
// another, blocks the pointer, and how much ground two rectangles share.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/elements.h"
#include "engine/ui/layout.h"

namespace leafroad_test {

inline constexpr float kSlack = 0.5f;  // canvas units two rectangles may share at an edge

inline bool isWithin(const engine::GameObject& obj, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = &obj; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

inline bool blocks(const engine::GameObject& obj) {
    const auto* rect = obj.get<engine::UiRect>();
    return rect && rect->enabled && rect->blocksPointer;
}

inline const engine::GameObject* blockingAncestor(const engine::GameObject& obj) {
    for (const engine::GameObject* o = obj.parent(); o; o = o->parent())
        if (blocks(*o)) return o;
    return nullptr;
}

inline std::string pathOf(const engine::GameObject& obj) {
    std::string path = obj.name();
    for (const engine::GameObject* o = obj.parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

inline float shared(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack ? w * h : 0;
}

inline bool sameArea(const engine::CanvasRect& a, const engine::CanvasRect& b) {
    return std::abs(a.x - b.x) <= kSlack && std::abs(a.y - b.y) <= kSlack &&
           std::abs(a.w - b.w) <= kSlack && std::abs(a.h - b.h) <= kSlack;
}

inline bool covers(const engine::CanvasRect& outer, const engine::CanvasRect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack &&
           inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// `r` shrunk by `margin` on every side.
inline engine::CanvasRect inset(const engine::CanvasRect& r, float margin) {
    return {r.x + margin, r.y + margin, r.w - 2 * margin, r.h - 2 * margin};
}

}  // namespace leafroad_test
