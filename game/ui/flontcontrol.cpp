// Scheduling the removal.
#include "game/ui/flontcontrol.h"

#include "engine/core/world.h"

namespace leaf {

void flontcontrol::start() {
    world().destroy(gameObject(), destroytime);
}

}  // namespace leaf
