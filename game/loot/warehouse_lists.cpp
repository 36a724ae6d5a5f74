// Changing the inventory's lists so that the whole list and the kind lists keep the same pieces.
#include "game/loot/warehouse_lists.h"

#include <algorithm>
#include <array>

#include "engine/util/math.h"
#include "game/data/inventory_add.h"

namespace leaf {

namespace {

// The number of entries that may be read. A counter below zero or beyond the array is cut to fit,
// so the iterators built from it stay inside the list.
int32_t filled(const std::vector<Weaponsinfo>& list, int32_t count) {
    return std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size()));
}

// A restored inventory may hold shorter arrays than a new one, so the room is bounded by both
// the array and its capacity.
bool append(PieceList list, const Weaponsinfo& piece) {
    const int32_t room =
        std::min<int32_t>(static_cast<int32_t>(list.entries->size()), list.capacity);
    // A refused piece leaves the list and its counter unchanged.
    if (*list.count < 0 || *list.count >= room) return false;
    (*list.entries)[static_cast<size_t>(*list.count)] = piece;
    ++*list.count;
    return true;
}

// Keeps the filled entries that `keep` accepts, in order, and empties the freed ones.
template <class Keep>
int32_t filter(PieceList list, Keep&& keep) {
    const int32_t n = filled(*list.entries, *list.count);
    const auto begin = list.entries->begin();
    // The stable form matters, since players see the pieces in list order. With 5 filled entries
    // of which 2 are refused, the 3 kept move to the front, entries 3 and 4 are emptied, and 2 is
    // returned.
    const auto end = std::stable_partition(begin, begin + n, keep);
    std::fill(end, begin + n, Weaponsinfo{});
    const auto kept = static_cast<int32_t>(end - begin);
    *list.count = kept;
    return n - kept;
}

// Refusing every piece also empties the entries, which setting the counter to zero would not do.
void clear(PieceList list) {
    filter(list, [](const Weaponsinfo&) { return false; });
}

// The kind lists in the order the whole list is rebuilt from them.
constexpr std::array<Weaponstype, 6> kRebuildOrder{Weaponstype::Shoes,     Weaponstype::Shields,
                                                   Weaponstype::Helmets,   Weaponstype::Weapons,
                                                   Weaponstype::Necklaces, Weaponstype::Cufflinks};

}  // namespace

// A PieceList only points into the inventory, so a copy passed by value still changes the real
// list and counter. It must not outlive the inventory.
PieceList wholeList(allequipData& inventory) {
    return {&inventory.Warehouse, &inventory.itemsNumber, kWarehouseCapacity};
}

// A kind without a list gives an empty PieceList, which tests false; check it before using the
// pointers, as filter and append do not.
PieceList kindList(allequipData& inventory, Weaponstype kind) {
    const KindHouse house = kindHouse(inventory, kind);
    if (!house.entries) return {};
    return {house.entries, house.count, kKindHouseCapacity};
}

void SortingHouse(std::vector<Weaponsinfo>& list, int32_t& count, int32_t i) {
    const int32_t n = filled(list, count);
    if (i < 0 || i >= n) return;
    const auto begin = list.begin();
    // With 4 filled entries and i = 1, entries 2 and 3 move to 1 and 2. Entry 3 is then emptied
    // and the count becomes 3.
    std::move(begin + i + 1, begin + n, begin + i);
    list[static_cast<size_t>(n - 1)] = Weaponsinfo{};
    count = n - 1;
}

int32_t findPiece(const PieceList& list, const Weaponsinfo& piece) {
    if (!list) return -1;
    const auto begin = list.entries->begin();
    const auto end = begin + filled(*list.entries, *list.count);
    // Only the filled part is searched, so an empty piece does not match the blank entries behind
    // it.
    const auto it = std::find(begin, end, piece);
    return it == end ? -1 : static_cast<int32_t>(it - begin);
}

void removePiece(PieceList list, const Weaponsinfo& piece) {
    // findPiece gives -1 for a missing list as well, so this needs no check of its own.
    const int32_t at = findPiece(list, piece);
    if (at >= 0) SortingHouse(*list.entries, *list.count, at);
}

void replacePiece(PieceList list, const Weaponsinfo& piece, const Weaponsinfo& by) {
    if (!list) return;
    const int32_t at = findPiece(list, piece);
    if (at >= 0)
        (*list.entries)[static_cast<size_t>(at)] = by;
    else
        append(list, by);
}

// The whole list and the kind lists are filtered by the same test, which keeps them in step.
int32_t recycleQuality(allequipData& inventory, int32_t quality, int32_t& coins) {
    const auto other = [quality](const Weaponsinfo& p) { return p.Quality != quality; };
    // Only the pieces leaving the whole list are counted and paid for. The kind lists hold the
    // same pieces again, so adding their results would pay twice.
    const int32_t recycled = filter(wholeList(inventory), other);
    for (Weaponstype kind : kRebuildOrder) filter(kindList(inventory, kind), other);
    // Multiplied and added in 64 bits, so that neither step overflows before clamp32 brings the
    // sum back to 32 bits.
    const int64_t paid = int64_t{recycled} * recycleValue(quality);
    coins = engine::clamp32(int64_t{coins} + paid);
    return recycled;
}

int32_t kindTotal(const allequipData& inv) {
    return inv.WeapitemsNumber + inv.HeaditemsNumber + inv.ShieldsitemsNumber +
           inv.ShoesitemsNumber + inv.NeckitemNumber + inv.CuffitemNumber;
}

// Only counts are compared, so lists that differ in content but not in number are left alone. With
// 7 pieces in the kind lists and 9 in the whole list, the whole list is emptied and refilled with
// the 7.
void repairLists(allequipData& inventory) {
    const int32_t total = kindTotal(inventory);
    PieceList whole = wholeList(inventory);
    if (total < inventory.itemsNumber) {
        // Must come before the refill: append writes at the counter, which this sets to zero.
        clear(whole);
        for (Weaponstype kind : kRebuildOrder) {
            PieceList from = kindList(inventory, kind);
            const int32_t n = filled(*from.entries, *from.count);
            for (int32_t i = 0; i < n; ++i) append(whole, (*from.entries)[static_cast<size_t>(i)]);
        }
    } else if (inventory.itemsNumber < total) {
        // All six are emptied first, because the pieces of one kind may lie anywhere in the whole
        // list.
        for (Weaponstype kind : kRebuildOrder) clear(kindList(inventory, kind));
        const int32_t n = filled(inventory.Warehouse, inventory.itemsNumber);
        for (int32_t i = 0; i < n; ++i) {
            const Weaponsinfo& piece = inventory.Warehouse[static_cast<size_t>(i)];
            // A piece whose kind has no list is skipped here and stays in the whole list.
            if (PieceList to = kindList(inventory, piece.type)) append(to, piece);
        }
    }
}

}  // namespace leaf
