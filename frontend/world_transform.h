// How an object of the world lies on the canvas: its position, size factor, turn and mirroring,
// composed through its parents the way the world composes positions.
#pragma once

#include "engine/render/camera.h"

namespace engine {
class GameObject;
}

namespace frontend {

struct Placement {
    float x = 0, y = 0;          // canvas point of the object's position
    float unitX = 1, unitY = 1;  // canvas units per world unit along the object's own axes
    float angle = 0;             // degrees, clockwise on screen
    bool flipX = false;          // mirrored
};

// A 180 degree turn about y mirrors like a negative x scale; z turns the object. Scales and turns
// of the parents carry down.
Placement placeInWorld(const engine::GameObject& obj, const engine::WorldView& view);

}  // namespace frontend
