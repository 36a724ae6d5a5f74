// The advert button: it carries the offer, which binds the button once its bridge is set up and
// hides it for good once the bonus was paid.
#include "content/home/hub_advert.h"

#include "content/home/hub_menu.h"
#include "engine/core/game_object.h"
#include "game/services/ads.h"
#include "game/services/platform_config.h"

namespace content {

engine::GameObject& buildHubAdvert(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& button =
        hubMenuButton(world, canvas, HubSlot::Advert, "ads", "免费金叶", [] {});
    auto& offer = button.add<leaf::ads>();
    offer.config = leaf::loadPlatformConfig().ads;
    offer.button = button.handle();
    offer.initbtn = button.handle();
    return button;
}

}  // namespace content
