// The view of the world: where the camera looks and how many canvas units a world unit spans.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/elements.h"
#include "engine/util/math.h"

namespace engine {

class World;

// Put on "Main Camera" to change what the default view shows; the camera object's position is
// the centre of the view either way.
class Camera : public Component {
public:
    static constexpr float kDefaultHalfHeight = 5;  // world units from the centre to the top
    float orthographicSize = kDefaultHalfHeight;
    Color background{0.55f, 0.78f, 0.93f, 1};
};

struct WorldView {
    float centreX = 0, centreY = 0;
    float pixelsPerUnit = Canvas::kHeight / (2 * Camera::kDefaultHalfHeight);  // 96
    Color background = Camera().background;

    // A world point on the canvas (y down, origin top left).
    float canvasX(float worldX) const {
        return Canvas::kWidth / 2 + (worldX - centreX) * pixelsPerUnit;
    }
    float canvasY(float worldY) const {
        return Canvas::kHeight / 2 - (worldY - centreY) * pixelsPerUnit;
    }

    // The view of the active object "Main Camera", or the default view centred on 0,0 without one.
    static WorldView of(const World& world);
};

}  // namespace engine
