// A grid card's click: a second click in time wears the card's piece.
#include "game/loot/weaponsinfoshow.h"

#include "engine/core/world.h"
#include "game/loot/equipmentcontrol.h"

namespace leaf {

void weaponsinfoshow::onPointerClick() {
    equipmentcontrol* owner = control.get();
    if (!use || !owner) return;
    const int32_t entry = (page - 1) * equipmentcontrol::kPageCards + index;
    if (!owner->showsEntry(entry)) return;
    // A first click only starts the double-click window.
    const float now = static_cast<float>(world().time().unscaledTime);
    if (!(now - firstpointtime < kDoubleClickSeconds)) {
        firstpointtime = now;
        return;
    }
    showTooltip(false);
    owner->wear(entry);
}

}  // namespace leaf
