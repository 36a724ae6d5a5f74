// Asking for the death page's view.
#include "game/services/deadads.h"

#include "game/combat/playerFSM.h"

namespace leaf {

void deadads::watch() {
    if (playerFSM* player = hero()) {
        player->saveadv = 0;
        player->deadads = 1;
    }
    show();
}

}  // namespace leaf
