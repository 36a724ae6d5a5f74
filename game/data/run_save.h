// Reading the stored run back: every check a broken or hostile text needs before the game
// trusts it, and the setting aside of a text that fails them.
#pragma once

#include <optional>
#include <string_view>

#include "game/data/SaveData.h"

namespace engine {
class Log;
class PreferenceStore;
}  // namespace engine

namespace leaf {

// The hero's kill-counter arrays. A tool's copies past their length count no kills.
inline constexpr int32_t kKillCounterCapacity = 500;

// Parses a run save and checks what the types alone cannot: array lengths within the
// capacities, fill counters within their arrays, one entry per skill and every number within its
// range (run_save_ranges.h). Throws engine::DataError naming "PlayData" and the place. The result
// has every inventory and kill-counter array at its capacity and unnamed worn slots empty, so saves
// that stored every empty entry and compact ones read alike.
SaveData parseRunSave(std::string_view text);

// The stored run save, or nothing when there is none. A save that cannot be read is refused:
// the log gets "run save refused: " and the reason, and the store keeps the text aside (each
// refusal on its own), for a bug report, but never offers it again.
std::optional<SaveData> readRunSave(engine::PreferenceStore& store, engine::Log& log);

// The stored form of an inventory: the filled entries of each list and the counters. Entries past
// a counter are always empty, and the reader fills the lists up to their capacities again.
allequipData filledPart(const allequipData& inventory);

// Kill counters past a tool count are always 0 and are not stored; the reader restores them.
void dropUnusedKillCounters(playerParameter& hero);

// A worn piece whose name is "" is the stored form of an empty slot.
void dropUnnamedSlots(playerweapons& worn);

}  // namespace leaf
