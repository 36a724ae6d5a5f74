// Showing and hiding a card's tooltip.
#include "game/loot/iconinformation.h"

#include "engine/core/game_object.h"

namespace leaf {

namespace {

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

}  // namespace

void iconinformation::showTooltip(bool shown) {
    setShown(box.owner(), shown);
    setShown(textname.owner(), shown);
    setShown(textinfo.owner(), shown);
}

}  // namespace leaf
