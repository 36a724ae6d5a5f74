// The skin a run earns by the level it settles at: settlement grants it in the same commit as
// the leaves, and the skin page grants it to a store that recorded such a level before.
#pragma once

#include <cstdint>

namespace leaf {

inline constexpr int32_t kLevelSkin = 3;
// The settled level ("maxlv") from which the skin is owned.
inline constexpr int32_t kLevelSkinFrom = 101;

}  // namespace leaf
