// Showing the character page.
#include "game/home/startNewGame.h"

#include "engine/core/game_object.h"

namespace leaf {

void startNewGame::StartNewGame() {
    for (engine::ObjectHandle h : {player, toolbox})
        if (engine::GameObject* obj = h.get()) obj->setActive(true);
}

}  // namespace leaf
