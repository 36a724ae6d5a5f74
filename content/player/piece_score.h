// How the built-in player weighs a piece of equipment against the one worn in its slot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/Weaponsinfo.h"

namespace content {

// One number for a piece, higher is better: attack and bow attack count once, defence and magic
// defence twice, health a fifth, each point of dodge, life steal, attack speed, regeneration,
// kill healing and execution ten, and the damage reduction (a fraction) a thousand times.
int64_t pieceScore(const leaf::Weaponsinfo& piece);

// Among the first `count` entries of `list`, the one whose score beats the piece worn in its slot
// (any piece beats an empty slot) by the most; -1 when none does. Ties go to the earlier entry.
int bestUpgrade(const std::vector<leaf::Weaponsinfo>& list, int count,
                const leaf::playerweapons& worn);

}  // namespace content
