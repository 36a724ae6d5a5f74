// Making stand-in bridges and starting a stand-in view.
#include "game/services/desktop_ads.h"

#include "engine/core/world.h"

namespace leaf {

std::unique_ptr<engine::AdBridge> DesktopAds::make(engine::ObjectHandle listener) {
    return std::make_unique<DesktopAdBridge>(*this, listener);
}

void DesktopAds::play(engine::ObjectHandle listener) {
    // Once the finished page is destroyed its handle yields nothing, so closing a view is enough
    // to let the next request through; nothing has to clear the member.
    if (overlay_.get()) return;
    overlay_ = buildRewardedOverlay(world_, listener, seconds_).handle();
}

void DesktopAdBridge::Show(const std::string& placementId) {
    if (appId_.empty() || placementId.empty()) return;
    service_.play(listener_);
}

}  // namespace leaf
