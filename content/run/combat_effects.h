// The templates of what a fight leaves behind for a moment or on the road: the floating number,
// the lightning of the third skill, the chest an enemy drops and the boss chest.
#pragma once

#include "content/tuning/combat_tuning.h"
#include "engine/core/object_template.h"

namespace content {

// The number rises and fades from the point it is placed at; its first child holds the text.
engine::TemplateRef floatNumberTemplate(const FloatTuning& tuning);

// A picture with a burst of particles that fades away.
engine::TemplateRef burstTemplate(const EffectTuning& tuning);

// The chest an enemy drops: it drifts toward the walking hero and is collected on touching it.
engine::TemplateRef droppedChestTemplate(const ChestTuning& tuning);

// The boss chest: it drifts toward the walking hero, and touching the hero opens the boss
// reward.
engine::TemplateRef bossChestTemplate(const ChestTuning& tuning);

}  // namespace content
