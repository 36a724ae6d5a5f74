// The road of the run scene: the ground strip, the strip behind it, and the scenery spawner.
#pragma once

#include "content/tuning/tuning.h"
#include "engine/core/handle.h"

namespace engine {
class World;
}

namespace content {

struct Road {
    engine::ObjectHandle ground;
    engine::ObjectHandle floor;
    engine::ObjectHandle env;  // the scenery spawner
};

Road buildRoad(engine::World& world, const RunTuning& tuning);

}  // namespace content
