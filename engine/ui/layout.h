// Where every UI object sits on the canvas and in what order the UI is drawn and hit.
//
// Coordinates are canvas units, 540 x 960, origin at the top left, y growing downwards. A UiRect
// is placed inside the rectangle of its nearest ancestor that has one, or inside the canvas when
// no ancestor has one: anchor (0..1 of the parent's width and height, 0,0 = top left), plus the
// offset x,y (y down), minus pivot x size. Scale is UiRect.scale times the transform's local scale
// and carries down to children, so a health bar's transform scale shrinks it like a UiRect scale;
// the transform's z rotation turns the rectangle and its children about its pivot. The
// transform's position plays no part: a UI object is placed by its UiRect alone.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/elements.h"

namespace engine {

class World;
class GameObject;

struct CanvasPoint {
    float x = 0, y = 0;
};

struct CanvasRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(CanvasPoint p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    CanvasPoint centre() const { return {x + w / 2, y + h / 2}; }
    bool operator==(const CanvasRect&) const = default;
};

// One object of a UI tree: an object with a UiRect, or an object without one below such an object
// (an effect or a sprite on a card), which takes its parent's place.
struct UiNode {
    GameObject* object = nullptr;
    UiRect* rect = nullptr;  // null for an object placed by its parent's rectangle
    CanvasRect area;         // the unturned rectangle; negative scales are folded into flips
    CanvasPoint pivot;       // the point the rectangle is turned about
    float angle = 0;         // degrees, clockwise on screen
    bool flipX = false, flipY = false;

    // Whether the point lies in the rectangle once it is turned.
    bool contains(CanvasPoint p) const;
    CanvasPoint centre() const;  // centre of the turned rectangle
};

// Every active object of every UI tree in draw order: roots in creation order, each object before
// its children, children in their order. Later nodes are drawn on top.
std::vector<UiNode> layoutUi(const World& world);

// The last node of that order which `accept` takes, or a node with no object: found from the top
// down, so nothing drawn under it is laid out.
UiNode topmostUiNode(const World& world, const std::function<bool(const UiNode&)>& accept);

// The node of one object, found by the same rules; an object outside any UI tree (or inactive)
// gives a node with no object.
UiNode layoutOf(const GameObject& obj);

// Whether the object or an ancestor has a UiRect: such objects are drawn with the UI, not the
// world.
bool inUiTree(const GameObject& obj);

}  // namespace engine
