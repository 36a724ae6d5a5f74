// A player for runs nobody watches (headless runs and screenshots): it presses what a player
// would press, through the same pointer walk as a mouse or a finger.
#pragma once

#include <array>

#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "engine/core/component.h"

namespace engine {
class World;
}

namespace content {

// Takes the first talent offered, and leaves the shop, each after the page has been on screen
// for `thinkTime` seconds of real time, so that a screenshot taken meanwhile shows the page.
class Autoplay : public engine::Behaviour {
public:
    float thinkTime = 1.0f;

    void update() override;

private:
    struct Press {
        const char* path;    // the button, as World::find takes it
        float shownFor = 0;  // seconds the button has been on screen
    };
    std::array<Press, 2> presses_{{{kFirstOfferPath}, {kShopLeavePath}}};
};

// Adds the player to `world` on an object kept across scene loads; call once, before or after a
// scene is loaded. Returns it so that the caller may change its pace.
Autoplay& startAutoplay(engine::World& world);

}  // namespace content
