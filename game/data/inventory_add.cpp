// The inventory's append rule and its recycling fallback.
#include "game/data/inventory_add.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/util/math.h"

namespace leaf {

namespace {

// A restored inventory may hold shorter arrays than a new one, so the room is bounded by both
// the array and its capacity.
bool hasRoom(const std::vector<Weaponsinfo>& entries, int32_t count, int32_t capacity) {
    // Stores a piece in two arrays or pays coins for it, deciding before anything is written.
    // addPiece finds the kind's array through kindHouse, asks hasRoom about both arrays, then
    // either appends to each or credits recycleValue. The arrays keep their length and the
    // counters mark how much is filled: with 1500 entries and a capacity of 2000, a count of 1499
    // has room and 1500 has none.
    const int64_t limit = std::min<int64_t>(static_cast<int64_t>(entries.size()), capacity);
    return count >= 0 && count < limit;
}

void append(std::vector<Weaponsinfo>& entries, int32_t& count, const Weaponsinfo& piece) {
    // Overwrites the entry at the counter instead of growing the array, so hasRoom must have been
    // true for this same array and count.
    entries[static_cast<size_t>(count)] = piece;
    ++count;
}

}  // namespace

KindHouse kindHouse(allequipData& inv, Weaponstype kind) {
    switch (kind) {
        case Weaponstype::Weapons:
            return {&inv.Weaphouse, &inv.WeapitemsNumber};
        case Weaponstype::Shields:
            return {&inv.Shieldshouse, &inv.ShieldsitemsNumber};
        case Weaponstype::Helmets:
            return {&inv.Headhouse, &inv.HeaditemsNumber};
        case Weaponstype::Shoes:
            return {&inv.Shoeshouse, &inv.ShoesitemsNumber};
        case Weaponstype::Necklaces:
            return {&inv.Neckhouse, &inv.NeckitemNumber};
        case Weaponstype::Cufflinks:
            return {&inv.Cuffhouse, &inv.CuffitemNumber};
        case Weaponstype::Coin:
            break;
    }
    // Coin ends here with both pointers null, which addPiece reads as having no kind array to
    // check or fill.
    return {};
}

int32_t recycleValue(int32_t quality) {
    static constexpr std::array<int32_t, 5> kReturns{20, 30, 50, 80, 150};
    // Clamping keeps the index inside the table: quality 7 pays 150 like 4, and -1 pays 20 like 0.
    return kReturns[static_cast<size_t>(std::clamp(quality, 0, 4))];
}

AddResult addPiece(allequipData& inventory, const Weaponsinfo& piece, int32_t& coins) {
    KindHouse house = kindHouse(inventory, piece.type);
    const bool warehouseRoom =
        hasRoom(inventory.Warehouse, inventory.itemsNumber, kWarehouseCapacity);
    const bool kindRoom =
        !house.entries || hasRoom(*house.entries, *house.count, kKindHouseCapacity);
    if (!warehouseRoom || !kindRoom) {
        const int32_t value = recycleValue(piece.Quality);
        // Added in 64 bits because the sum can pass the 32-bit limit: 2147483600 + 150 is
        // 2147483750, above 2147483647.
        coins = engine::clamp32(int64_t{coins} + value);
        return {AddOutcome::Recycled, value};
    }
    if (house.entries) append(*house.entries, *house.count, piece);
    append(inventory.Warehouse, inventory.itemsNumber, piece);
    return {AddOutcome::Stored, 0};
}

}  // namespace leaf
