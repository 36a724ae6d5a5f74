// The run scene's fighters: the templates of the enemies the enemy table names and of the boss,
// and (from hero.h) the hero the scene is built with.
#pragma once

#include "content/run/hero.h"
#include "content/tuning/tuning.h"
#include "engine/core/object_template.h"

namespace content {

// The root carries the walk (emptymove) and is tagged "empty"; its child "UnitRoot" is the enemy:
// its state machine, animator, a solid body and a trigger of the same size on the enemy layer,
// the level tag and health bar, the frozen look "bing", and a rig whose weapon, eight levels
// below UnitRoot, is the melee hit box (a ranged kind shoots arrows from its clip instead).
engine::TemplateRef enemyTemplate(const UnitTuning& unit);

// The boss's machine and walk share its one object, which is spawned turned about y; its weapon
// hit box hangs six levels below it, and its death leaves the boss chest.
engine::TemplateRef bossTemplate(const UnitTuning& unit);

}  // namespace content
