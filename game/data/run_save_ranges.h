// The range of every number a run save stores. A value outside its range cannot come from play
// and would make later arithmetic overflow or index out of bounds, so it refuses the save.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/SaveData.h"

namespace leaf {

// Times one skill can have been taken; a run of a million levels stays far below it. A kill
// tool's copies count up to this too: copies past the kill counters' capacity count no kills.
inline constexpr int64_t kMaxTakes = 10'000'000;

// Throws engine::DataError naming "PlayData", the place and the range of the first value that
// is outside its range: the hero's stats, the run controller's counters and every skill.
void checkRunSaveRanges(const SaveData& data);

// The same for one stored piece of equipment at `pointer`.
void checkPieceRanges(const Weaponsinfo& piece, const std::string& pointer);

}  // namespace leaf
