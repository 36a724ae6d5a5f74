// Setting the hub's advert up, asking for it and paying its bonus.
#include "game/services/ads.h"

#include <string>

#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/platform/ad_bridge.h"
#include "engine/platform/platform.h"
#include "engine/store/preference_store.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"
#include "game/data/scene_paths.h"
#include "game/data/wallet.h"
#include "game/home/FirstPageControl.h"

namespace leaf {

ads::ads() : hub_(*this, scenepath::kHubControl) {}
ads::~ads() = default;

// The paid mark is checked before the set-up test, so the button is also hidden in frames after
// set-up, including the one following a payment. Set-up sits in update because it is retried each
// frame until the platform offers a bridge.
void ads::update() {
    if (world().store().getInt(prefkey::gg_leaf) == 1)
        if (engine::GameObject* b = button.get()) b->setActive(false);
    if (setUp_) return;
    engine::Platform* platform = world().platform();
    if (!platform || !platform->makeAdBridge) return;
    // Marked once a bridge can be made, so later frames neither replace the bridge nor bind the
    // click again.
    setUp_ = true;
    ao = platform->makeAdBridge(gameObject().handle());
    ao->Init(config.channel, config.appId);
    engine::GameObject* obj = initbtn.get();
    engine::UiButton* b = obj ? obj->get<engine::UiButton>() : nullptr;
    if (!b) return;
    engine::Ref<ads> self(handle(), this);
    // Handlers already on the button are dropped, so a click starts one view. The new one holds a
    // Ref instead of `this`, because the button may outlive this component.
    b->onClick.clear();
    b->onClick.push_back([self] {
        if (ads* a = self.get()) a->watch();
    });
}

bool ads::message(std::string_view name) {
    if (name != "OnReward") return false;
    OnReward();
    return true;
}

void ads::watch() {
    if (!ao) return;
    ao->Show(config.placementId);
    if (FirstPageControl* h = hub_.shown()) h->gg = 1;
}

std::string ads::rewardText() const {
    return "金叶子X" + std::to_string(kHubAdLeaves);
}

void ads::OnReward() {
    FirstPageControl* h = hub_.shown();
    if (!h || h->gg != 1) return;
    h->gg = 0;
    engine::PreferenceStore& store = world().store();
    // Paid once per installation: a view finished after the bonus was claimed pays nothing.
    if (store.getInt(prefkey::gg_leaf) == 1) return;
    // The bonus and its used-marker land together, so no kill pays it twice.
    engine::StoreAction action(world());
    earn(store, Currency::GoldLeaves, kHubAdLeaves);
    store.setInt(prefkey::gg_leaf, 1);
}

}  // namespace leaf
