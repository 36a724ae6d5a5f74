// The fixed stat effect of each shop skill on the hero's record, by skill number.
#pragma once

#include <cstdint>

#include "game/data/playerParameter.h"

namespace leaf {

// The skill numbers whose effect is a companion bird rather than a stat change; the shop
// spawns or strengthens the bird itself.
inline constexpr uint32_t kRedBirdSkillId = 33;
inline constexpr uint32_t kBlueBirdSkillId = 34;

// Applies the stat effect of skill `itemId` to the hero once. Numbers without a stat effect
// (the birds, and any number past the catalogue) change nothing. Stats saturate at the top of
// their width instead of wrapping.
void applySkillEffect(uint32_t itemId, playerParameter& hero);

// Maximum health or attack raised by a share of itself, but by no more than `ceiling`: the share
// is computed in single precision and truncated, as the designers' numbers were tuned with.
int64_t growCapped(int64_t stat, float factor, int64_t ceiling);

}  // namespace leaf
