// Reading a permanent talent's stored level: a value below 0 (a damaged or edited store) counts
// as no level at all, so it never makes the hero weaker or a price fractional.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"

namespace leaf {

// The permanent talent that pays leaves at the end of a run.
inline constexpr int kLeafTalent = 7;

inline int32_t storedTalentLevel(const engine::PreferenceStore& store, int number) {
    return std::max<int32_t>(0, store.getInt(prefkey::tianfuLv(number)));
}

}  // namespace leaf
