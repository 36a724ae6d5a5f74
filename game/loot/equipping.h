// Wearing a piece: which slot takes it, the stats it moves onto the hero and off again, the run
// talents' bonuses for armour, and equipping an entry of the list the warehouse page shows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/Weaponsinfo.h"
#include "game/data/playerParameter.h"

namespace leaf {

struct RunRecord;

// The run talents that add a fixed bonus while armour with the matching stat is worn.
struct EquipTalents {
    int32_t Invisible = 0;  // dodge
    int32_t Thorns = 0;     // reflection
    int32_t Bats = 0;       // life steal
    int32_t Robust = 0;     // maximum health
    int32_t cool = 0;       // execution
};

EquipTalents talentsOf(const RunRecord& run);

// The worn slot of a kind; coins have none.
std::optional<Weaponsinfo>* slotOf(playerweapons& worn, Weaponstype kind);
const std::optional<Weaponsinfo>* slotOf(const playerweapons& worn, Weaponstype kind);

// Puts `piece` into its empty slot and adds its stats and talent bonuses to the hero.
void putOn(playerParameter& hero, const Weaponsinfo& piece, const EquipTalents& talents);

// Takes the stats and bonuses of `worn` off the hero and adds those of `piece`, then cuts health
// to the new maximum where the kind can change it.
void swapOn(playerParameter& hero, const Weaponsinfo& worn, const Weaponsinfo& piece,
            const EquipTalents& talents);

// The list the warehouse page shows: the whole list (`isAll`) or one kind's list, with the
// page's copy of its count.
struct ShownList {
    std::vector<Weaponsinfo>* entries = nullptr;
    int32_t* count = nullptr;
    bool isAll = true;
};

// Wears entry `index` of the shown list. An empty slot takes the piece, which leaves the list; a
// worn piece of the same kind comes off and takes the new one's place in the list. The other list
// (the kind's list when the whole list is shown, and the other way round) changes the same way at
// once, and the shown count is written back to the inventory. Returns false when the entry is
// not a filled one or its kind cannot be worn.
bool equipShown(allequipData& inventory, playerParameter& hero, const EquipTalents& talents,
                ShownList shown, int32_t index);

}  // namespace leaf
