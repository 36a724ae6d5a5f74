// The inventory's lists as the warehouse changes them: the whole list and the list of each kind,
// removing, finding and replacing pieces, recycling one quality, and the repair that rebuilds one
// side from the other when their counts disagree.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/Weaponsinfo.h"

namespace leaf {

// One list of the inventory and its counter.
struct PieceList {
    std::vector<Weaponsinfo>* entries = nullptr;  // null: the kind has no list of its own
    int32_t* count = nullptr;
    int32_t capacity = 0;

    explicit operator bool() const { return entries != nullptr; }
};

PieceList wholeList(allequipData& inventory);
// The list of pieces of one kind; coins have none.
PieceList kindList(allequipData& inventory, Weaponstype kind);

// Removes entry i of the first `count` entries: the later ones move down one place, the freed
// last entry is emptied and `count` drops by one. An index outside the filled part is ignored.
void SortingHouse(std::vector<Weaponsinfo>& list, int32_t& count, int32_t i);

// The position of the first filled entry equal to `piece`, or -1. Equal pieces cannot be told
// apart, so any of them stands for the one looked for.
int32_t findPiece(const PieceList& list, const Weaponsinfo& piece);

// Removes one piece equal to `piece`, if the list holds one.
void removePiece(PieceList list, const Weaponsinfo& piece);

// Puts `by` where a piece equal to `piece` is, or appends it when there is none and room is left.
void replacePiece(PieceList list, const Weaponsinfo& piece, const Weaponsinfo& by);

// Recycles every unworn piece of `quality`: it leaves the whole list and its kind's list
// together, and each pays recycleValue(quality) into `coins`. Returns how many went.
int32_t recycleQuality(allequipData& inventory, int32_t quality, int32_t& coins);

// The sum of the six kind counters.
int32_t kindTotal(const allequipData& inventory);

// When the counts of the whole list and the kind lists disagree, the side with more pieces is
// rebuilt from the other: a whole list with more pieces is rebuilt from the kind lists (shoes,
// shields, helmets, weapons, necklaces, cufflinks, each in its own order); kind lists with more
// are rebuilt from the whole list, in its order. Equal counts change nothing.
void repairLists(allequipData& inventory);

}  // namespace leaf
