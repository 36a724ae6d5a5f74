// Setting up a run offer and starting its view.
#include "game/services/run_ad_offer.h"

#include "engine/core/world.h"
#include "engine/platform/ad_bridge.h"
#include "engine/platform/platform.h"
#include "engine/ui/elements.h"
#include "game/combat/playerFSM.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"
#include "game/services/playad.h"

namespace leaf {

// Polls until the offer may be set up, then gives it a bridge and live buttons. While sureinit is
// 0, update asks mayInit each time; setUp then makes the bridge, marks the offer ready and binds
// the watch and decline buttons. A press goes through the bound listener to the derived class's
// watch, which can call show to request the view. A derived update has to call this one, as
// saveads does, or the bridge is not made.
void RunAdOffer::update() {
    if (sureinit == 0 && mayInit()) setUp();
}

bool RunAdOffer::mayInit() {
    const save* carried = save::GameManagerInstance(world());
    return carried && carried->startgame == 1;
}

void RunAdOffer::setUp() {
    engine::Platform* platform = world().platform();
    // Leaving before sureinit is set keeps it at 0, so the next update tries again, and until then
    // the buttons keep their old listeners.
    if (!platform || !platform->makeAdBridge) return;
    sureinit = 1;
    ao = platform->makeAdBridge(gameObject().handle());
    ao->Init(config.channel, config.appId);
    // The buttons live in this scene as the offer does, but a press may come after a removal.
    engine::Ref<RunAdOffer> self(handle(), this);
    bind(initbtn, [self] {
        if (RunAdOffer* o = self.get()) o->watch();
    });
    bindDecline();
}

void RunAdOffer::show() {
    playad* reward = gameObject().get<playad>();
    if (!ao || !reward) return;
    // Expecting comes before asking, so a reward delivered from inside Show would already find the
    // payer waiting for it.
    reward->expectReward();
    ao->Show(config.placementId);
}

void RunAdOffer::bind(engine::ObjectHandle button, std::function<void()> action) {
    engine::GameObject* obj = button.get();
    engine::UiButton* b = obj ? obj->get<engine::UiButton>() : nullptr;
    if (!b) return;
    b->onClick.clear();
    b->onClick.push_back(std::move(action));
}

RunAdOffer::RunAdOffer()
    : heroLink_(*this, scenepath::kHeroBody),
      runSaveLink_(*this, scenepath::kHeroBody),
      runLink_(*this, scenepath::kRunControl) {}
RunAdOffer::~RunAdOffer() = default;

playerFSM* RunAdOffer::hero() const {
    return heroLink_.shown();
}

gamecontrol* RunAdOffer::run() const {
    return runLink_.shown();
}

PlayerSave* RunAdOffer::runSave() const {
    return runSaveLink_.shown();
}

}  // namespace leaf
