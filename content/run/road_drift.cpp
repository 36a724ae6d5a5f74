// The drift of roadside scenery.
#include "content/run/road_drift.h"

#include "engine/core/world.h"

namespace content {

// Steps left by speed times deltaTime, so 2 units per second over 0.02 s moves 0.04, and tests
// goneX even while the hero stands.
void RoadDrift::update() {
    engine::GameObject& self = gameObject();
    engine::Vec3 p = self.position();
    if (hero_.walking()) {
        p.x -= speed * world().time().deltaTime;
        self.setPosition(p);
    }
    if (p.x < goneX) world().destroy(self);
}

}  // namespace content
