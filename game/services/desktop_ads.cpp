// Starting a stand-in view.
#include "game/services/desktop_ads.h"

#include "engine/core/world.h"

namespace leaf {

void DesktopAds::show(engine::ObjectHandle listener) {
    if (overlay_.get()) return;
    overlay_ = buildRewardedOverlay(world_, listener, seconds_).handle();
}

}  // namespace leaf
