// The view read from the scene's camera object.
#include "engine/render/camera.h"

#include "engine/core/world.h"

namespace engine {

// Starts from the default view and overrides only what the camera object and its Camera component
// supply.
WorldView WorldView::of(const World& world) {
    WorldView v;
    GameObject* cam = world.find("Main Camera");
    if (!cam) return v;
    Vec3 p = cam->position();
    v.centreX = p.x;
    v.centreY = p.y;
    if (const Camera* c = cam->get<Camera>()) {
        // A size of 0 would divide by zero and a negative one mirror the view, so the default 96
        // stays; a size of 10 gives 48.
        if (c->orthographicSize > 0) v.pixelsPerUnit = Canvas::kHeight / (2 * c->orthographicSize);
        v.background = c->background;
    }
    return v;
}

}  // namespace engine
