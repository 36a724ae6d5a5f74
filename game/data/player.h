// The carry-over object "player": a second survivor of scene loads with no rule of its own.
#pragma once

#include <cstdint>

#include "game/data/carry_over.h"

namespace leaf {

class player : public CarryOver<player> {
public:
    int32_t number = 0;  // kept for the scenes that set it; nothing reads it
};

}  // namespace leaf
