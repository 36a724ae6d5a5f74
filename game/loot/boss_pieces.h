// The four pieces a boss chest can give: which one a draw picks, their stats at a level and the
// description lines shown with them.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/WeaponsItem.h"
#include "game/data/Weaponsinfo.h"

namespace engine {
class Random;
}

namespace leaf {

enum class BossPiece { Sword, Shoes, Shield, Helmet };

// The piece of a draw of 0..99: a quarter each, the helmet one draw short.
BossPiece bossPieceOfDraw(int32_t draw);

// The text the reward card shows for the piece.
std::string_view bossPieceText(BossPiece piece);

// The row of the equipment table the piece copies its name, picture and kind from.
int32_t bossPieceRow(BossPiece piece);

// The piece at level number `levelNumber`, copied from its `row`, with top quality and the gold
// colour. The sword draws its attack; the others draw regeneration, then health.
Weaponsinfo makeBossPiece(BossPiece piece, const WeaponsItem& row, int32_t levelNumber,
                          engine::Random& random);

}  // namespace leaf
