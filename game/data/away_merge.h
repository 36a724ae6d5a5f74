// How each stored key joins the store file when the file opens only after the game has played
// from memory for a while (see engine/store/reopening_store.h).
#pragma once

#include <string_view>

#include "engine/store/reopening_store.h"

namespace leaf {

// Balances add the session's difference; skin unlocks only rise; the run save, the difficulty,
// the last settled level and the pets chosen are the session's own; everything else (talent and
// pet levels, owned pets, the skin in use, used-markers of one-time rewards and codes) changes
// only where the file still holds what the session started from.
engine::AwayMerge awayMergeOf(std::string_view key);

}  // namespace leaf
