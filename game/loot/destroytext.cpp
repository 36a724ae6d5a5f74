// Swapping the banner for the level label.
#include "game/loot/destroytext.h"

#include "engine/core/game_object.h"

namespace leaf {

bool destroytext::message(std::string_view name) {
    if (name != "destroyBegintext") return false;
    destroyBegintext();
    return true;
}

void destroytext::destroyBegintext() {
    if (engine::UiText* label = lv.get()) label->gameObject().setActive(true);
    gameObject().setActive(false);
}

}  // namespace leaf
