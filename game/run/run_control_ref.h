// The run controller on "Main Camera" for the rules that need more of it than the run's record
// (its pages and buttons), found once and kept; the controller's header is needed only where it
// is used.
#pragma once

#include "engine/core/handle.h"
#include "game/combat/hit_targets.h"

namespace engine {
class World;
}

namespace leaf {

class gamecontrol;

engine::Ref<gamecontrol> findRunControl(engine::World& world);
using RunControlRef = KeptRef<gamecontrol, findRunControl>;

}  // namespace leaf
