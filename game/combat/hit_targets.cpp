// Linking the hero and the run's record for the weapons of both sides.
#include "game/combat/hit_targets.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"

namespace leaf {

template class KeptLink<playerFSM, scenepath::kHeroBody>;
template class KeptLink<RunRecord, scenepath::kRunControl>;

}  // namespace leaf
