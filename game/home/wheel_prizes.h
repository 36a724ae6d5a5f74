// The lucky wheel's prizes by slot, and the one way a drawn prize reaches the player: recorded
// under "wheel_prize" when the spin is paid for, granted and forgotten in the same step, so a
// prize is granted exactly once whether the halo lands, the panel is left or the game was closed
// mid-spin.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/balance.h"
#include "game/data/wallet.h"

namespace engine {
class World;
}

namespace leaf {

struct WheelPrize {
    Currency currency;  // what the prize adds to
    int32_t amount;
};

// The prize of `slot` in the balance's table; none for a slot past it.
std::optional<WheelPrize> wheelPrize(const Balance& balance, int32_t slot);

// Remembers `slot` as the prize of the spin just paid for.
void recordWheelPrize(engine::World& world, int32_t slot);

// Grants the recorded prize, if there is one, and forgets it, in one commit. Returns the slot
// granted, or nothing.
std::optional<int32_t> grantWheelPrize(engine::World& world);

}  // namespace leaf
