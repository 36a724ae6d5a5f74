// One card of the warehouse grid: its tooltip, and the double click that wears its piece.
#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/loot/iconinformation.h"

namespace leaf {

class equipmentcontrol;

class weaponsinfoshow : public iconinformation {
public:
    static constexpr float kDoubleClickSeconds = 0.6f;

    int32_t index = 0;         // the card's place in the grid, 0 to 14 (designer value)
    bool use = false;          // only cards in use react to clicks (designer value)
    float firstpointtime = 0;  // unscaled time of the last single click
    int32_t page = 1;          // the page shown, kept up by the page's controller
    engine::Ref<equipmentcontrol> control;  // the page's controller

    // The interval is measured in unscaled time, so the page works while the game is paused.
    void onPointerClick() override;
};

}  // namespace leaf
