// The run controller on "Main Camera" for the rules that need more of it than the run's record
// (its pages and buttons), linked once; the controller's header is needed only where it is used.
#pragma once

#include "engine/core/scene_link.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class gamecontrol;

using RunControlRef = KeptLink<gamecontrol, scenepath::kRunControl>;
extern template class KeptLink<gamecontrol, scenepath::kRunControl>;

}  // namespace leaf
