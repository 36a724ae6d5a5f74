// The window the shop opens when the coins do not reach a price: an advert for coins.
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "game/services/run_ad_offer.h"

namespace leaf {

class adsWindows : public RunAdOffer {
public:
    engine::ObjectHandle AdsWindows;  // the window
    engine::ObjectHandle noAds;       // its close button

    // The run's reward is paid by `playad` on the same object; this one closes its window once
    // the view it asked for has paid, so the player can buy with the coins at once.
    bool message(std::string_view name) override;
    void decline();

protected:
    void watch() override;
    void bindDecline() override;

private:
    bool viewAsked_ = false;  // a view asked for by this window has not paid yet
};

}  // namespace leaf
