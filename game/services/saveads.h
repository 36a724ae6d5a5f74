// The continue offer at the first shop of a continued run: watching opens the shop with some
// coins, declining lets the run go on past the shop.
#pragma once

#include "engine/core/handle.h"
#include "game/services/run_ad_offer.h"

namespace leaf {

class saveads : public RunAdOffer {
public:
    engine::ObjectHandle AdsWindows;  // the offer window, the hero's `adv`
    engine::ObjectHandle noAds;       // the decline button

    void update() override;
    void decline();

protected:
    void watch() override;
    void bindDecline() override;
};

}  // namespace leaf
