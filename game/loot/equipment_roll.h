// Rolling one piece of equipment from a template row: its stats by kind, property, quality and
// level, and the description lines every page shows unchanged; and a chest's coin result.
#pragma once

#include <cstdint>

#include "game/data/WeaponsItem.h"
#include "game/data/Weaponsinfo.h"

namespace engine {
class Random;
}

namespace leaf {

// The template row of a chest's piece draw h (0..24): rows 0-20, then 26-29, skipping the coin
// row and the boss rewards.
int32_t rollableRow(int32_t h);

// A piece of `row` at `quality` (0..4) and level number `levelNumber`: name, flavour text,
// picture and kind copied from the row, the quality's colour, the rolled stats and `iteminfos`.
// The stat draws come from `random` in the order the description lists the stats. A row of
// kind Coin, and a property or weapon kind without stats, give a piece without stats.
Weaponsinfo rollPiece(const WeaponsItem& row, int32_t quality, int32_t levelNumber,
                      engine::Random& random);

// A coin result of `amount` coins, shown with the coin row's name, text and picture and the
// gold colour; `quality` is the quality of the piece it replaces (0 for the plain 10 coins).
Weaponsinfo coinResult(const WeaponsItem& coinRow, int32_t amount, int32_t quality);

}  // namespace leaf
