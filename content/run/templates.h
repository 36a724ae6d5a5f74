// The run scene's object templates: the enemies the enemy table names, the boss, and the
// shopkeeper and stall of a shop stop.
#pragma once

#include "content/run/tuning.h"
#include "engine/core/object_template.h"

namespace content {

// Root tagged "empty" with a trigger collider; its child "UnitRoot" carries the enemy's state
// machine with the designer's stats and its sprite, and the child "attackpoint" of UnitRoot is
// the centre of its attack search.
engine::TemplateRef enemyTemplate(const UnitTuning& unit);

// The boss's machine sits on the root itself, with its sprite and collider.
engine::TemplateRef bossTemplate(const UnitTuning& unit);

// A sprite on the road; the shop's walking behaviour joins it later.
engine::TemplateRef propTemplate(const PropTuning& prop);

}  // namespace content
