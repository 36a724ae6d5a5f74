// Answering the continue offer.
#include "game/services/saveads.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/save.h"
#include "game/run/gamecontrol.h"

namespace leaf {

namespace {

void endContinuedRun(engine::World& world) {
    if (save* carried = save::GameManagerInstance(world)) carried->number = save::kNewRun;
}

void hide(engine::ObjectHandle h) {
    if (engine::GameObject* o = h.get()) o->setActive(false);
}

}  // namespace

void saveads::update() {
    RunAdOffer::update();
    // The rewarded view opens the shop page; the offer window it answered must not stay on top
    // of it, nor come back when the shop is left.
    engine::GameObject* window = AdsWindows.get();
    gamecontrol* game = run();
    engine::GameObject* shop = game ? game->shoppage.get() : nullptr;
    if (window && window->activeSelf() && shop && shop->activeSelf()) window->setActive(false);
}

void saveads::watch() {
    endContinuedRun(world());
    show();
    if (playerFSM* player = hero()) player->saveadv = 1;
}

void saveads::decline() {
    hide(AdsWindows);
    if (playerFSM* player = hero()) player->parameter.move = true;
    if (gamecontrol* game = run()) game->pausegame = false;
    endContinuedRun(world());
}

void saveads::bindDecline() {
    engine::Ref<saveads> self(handle(), this);
    bind(noAds, [self] {
        if (saveads* o = self.get()) o->decline();
    });
}

}  // namespace leaf
