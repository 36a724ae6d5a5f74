// Canvas rectangles and draw order of the UI trees.
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

CanvasPoint rotate(CanvasPoint p, CanvasPoint about, float degrees) {
    if (degrees == 0) return p;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    float dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
}

// A rectangle as its parent's children see it. The size keeps its sign so that a mirrored parent
// mirrors the anchors and offsets of its children too.
struct Frame {
    CanvasPoint origin;  // the corner that anchor 0,0 names
    float w = 0, h = 0;  // signed
    CanvasPoint pivot;
    float angle = 0;
    float sx = 1, sy = 1;  // accumulated signed scale
};

Frame canvasFrame() {
    return {{0, 0}, Canvas::kWidth, Canvas::kHeight, {Canvas::kWidth / 2, Canvas::kHeight / 2}};
}

Frame place(const Frame& parent, const UiRect& r, const Transform& t) {
    Frame f;
    f.sx = parent.sx * r.scaleX * t.localScale.x;
    f.sy = parent.sy * r.scaleY * t.localScale.y;
    CanvasPoint anchor{parent.origin.x + r.anchorX * parent.w,
                       parent.origin.y + r.anchorY * parent.h};
    CanvasPoint pivot{anchor.x + r.x * parent.sx, anchor.y + r.y * parent.sy};
    f.w = r.width * f.sx;
    f.h = r.height * f.sy;
    // The parent's turn carries the child's pivot round the parent's pivot.
    CanvasPoint turned = rotate(pivot, parent.pivot, parent.angle);
    f.pivot = turned;
    f.origin = {turned.x - r.pivotX * f.w, turned.y - r.pivotY * f.h};
    // The world turns counter-clockwise for a positive z angle with y up; on the y-down canvas
    // the same turn is clockwise negative.
    f.angle = parent.angle - t.localEuler.z;
    return f;
}

UiNode nodeOf(GameObject& obj, UiRect* rect, const Frame& f) {
    UiNode n;
    n.object = &obj;
    n.rect = rect;
    n.area = {std::min(f.origin.x, f.origin.x + f.w), std::min(f.origin.y, f.origin.y + f.h),
              std::fabs(f.w), std::fabs(f.h)};
    n.pivot = f.pivot;
    n.angle = f.angle;
    n.flipX = f.w < 0;
    n.flipY = f.h < 0;
    return n;
}

void walk(GameObject& obj, const Frame& parent, bool inUi, std::vector<UiNode>& out) {
    if (obj.destroyed() || !obj.activeSelf()) return;
    Frame f = parent;
    UiRect* rect = obj.get<UiRect>();
    if (rect) f = place(parent, *rect, obj.transform);
    if (rect || inUi) out.push_back(nodeOf(obj, rect, f));
    for (ObjectHandle h : obj.children())
        if (GameObject* c = h.get()) walk(*c, f, inUi || rect, out);
}

// The same walk in reverse draw order (the children from the last, each subtree before its
// object), stopping at the first node `accept` takes.
bool walkFromTop(GameObject& obj, const Frame& parent, bool inUi,
                 const std::function<bool(const UiNode&)>& accept, UiNode& found) {
    if (obj.destroyed() || !obj.activeSelf()) return false;
    Frame f = parent;
    UiRect* rect = obj.get<UiRect>();
    if (rect) f = place(parent, *rect, obj.transform);
    const std::vector<ObjectHandle>& children = obj.children();
    for (size_t i = children.size(); i-- > 0;)
        if (GameObject* c = children[i].get())
            if (walkFromTop(*c, f, inUi || rect, accept, found)) return true;
    if (!rect && !inUi) return false;
    UiNode n = nodeOf(obj, rect, f);
    if (!accept(n)) return false;
    found = n;
    return true;
}

}  // namespace

bool UiNode::contains(CanvasPoint p) const {
    return area.contains(rotate(p, pivot, -angle));
}

CanvasPoint UiNode::centre() const {
    return rotate(area.centre(), pivot, angle);
}

std::vector<UiNode> layoutUi(const World& world) {
    std::vector<UiNode> out;
    world.forEachRoot([&](GameObject& r) { walk(r, canvasFrame(), false, out); });
    return out;
}

UiNode topmostUiNode(const World& world, const std::function<bool(const UiNode&)>& accept) {
    UiNode found;
    world.anyRootFromLast(
        [&](GameObject& r) { return walkFromTop(r, canvasFrame(), false, accept, found); });
    return found;
}

UiNode layoutOf(const GameObject& obj) {
    std::vector<GameObject*> chain;
    for (GameObject* o = const_cast<GameObject*>(&obj); o; o = o->parent()) chain.push_back(o);
    Frame f = canvasFrame();
    bool inUi = false;
    UiRect* rect = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject& o = **it;
        if (o.destroyed() || !o.activeSelf()) return {};
        rect = o.get<UiRect>();
        if (rect) {
            f = place(f, *rect, o.transform);
            inUi = true;
        }
    }
    if (!inUi) return {};
    return nodeOf(const_cast<GameObject&>(obj), rect, f);
}

bool inUiTree(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (o->get<UiRect>()) return true;
    return false;
}

}  // namespace engine
