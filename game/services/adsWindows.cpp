// Watching for coins, or closing the window.
#include "game/services/adsWindows.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"

namespace leaf {

void adsWindows::watch() {
    if (playerFSM* player = hero()) player->saveadv = 0;
    // Set before show(), so a reward reported during that call would still close the window.
    viewAsked_ = true;
    show();
}

bool adsWindows::message(std::string_view name) {
    if (name != "OnReward") return false;
    // A reward this window did not ask for leaves it as it is, but the message still counts as
    // handled.
    if (viewAsked_) decline();
    viewAsked_ = false;
    return true;
}

void adsWindows::decline() {
    if (engine::GameObject* w = AdsWindows.get()) w->setActive(false);
}

void adsWindows::bindDecline() {
    engine::Ref<adsWindows> self(handle(), this);
    bind(noAds, [self] {
        if (adsWindows* o = self.get()) o->decline();
    });
}

}  // namespace leaf
