// Opening and closing a tool slot's card.
#include "game/loot/toolsinfoshow.h"

#include "engine/core/game_object.h"

namespace leaf {

void toolsinfoshow::show(bool shown) {
    if (engine::GameObject* card = toolinfo.get(); card && card->activeSelf() != shown)
        card->setActive(shown);
}

}  // namespace leaf
