// Adding a rolled piece to the run's inventory, with the one rule for full arrays that every
// source of pieces (chests, the boss reward) shares.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/Weaponsinfo.h"

namespace leaf {

// A full inventory never drops a piece silently and never writes past an array: the piece is
// recycled on the spot for the coins the warehouse would pay for it, and the caller shows this
// tip so the player knows where it went. Storing it only in Warehouse or only in its kind array
// would leave the two disagreeing, so a piece goes into both or into neither.
inline constexpr std::string_view kInventoryFullTip = "背包已满，新装备已自动回收为金币";

// The array of one kind of piece and its fill counter; both null for coins, which have none.
struct KindHouse {
    std::vector<Weaponsinfo>* entries = nullptr;
    int32_t* count = nullptr;
};
KindHouse kindHouse(allequipData& inventory, Weaponstype kind);

enum class AddOutcome { Stored, Recycled };

struct AddResult {
    AddOutcome outcome = AddOutcome::Stored;
    int32_t coins = 0;  // credited to the run's coins when the piece was recycled
};

// Coins a recycled piece of quality 0 to 4 pays; qualities outside that range pay as the
// nearest one.
int32_t recycleValue(int32_t quality);

// Appends `piece` to Warehouse and to the array of its kind (pieces of kind Coin have none),
// raising both counters; when either has no free entry, adds recycleValue(piece.Quality) to
// `coins` instead.
AddResult addPiece(allequipData& inventory, const Weaponsinfo& piece, int32_t& coins);

}  // namespace leaf
