// The hero's owned skills shown in the battle screen's tool slots.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/data/SkillItem.h"

namespace leaf {

// At most this many owned skills are shown; later ones in list order take no slot.
inline constexpr size_t kToolSlotCount = 32;

// Walks `skills` in list order and gives each owned skill (skillLV not 0) the next slot: the slot
// and its "Image" are shown with the icon, its card "1" gets the icon ("Image"), the name
// ("Text (Legacy)") and the description ("Text (Legacy) (1)"), and the slot's counter shows
// "X" + level from a second purchase on and is hidden before it. Missing slots, children and
// counters are skipped.
void showToolSlots(const std::vector<SkillItem>& skills,
                   const std::vector<engine::ObjectHandle>& playtools,
                   const std::vector<engine::Ref<engine::UiText>>& toolnumber);

}  // namespace leaf
