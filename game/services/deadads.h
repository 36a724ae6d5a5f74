// The death page's advert for more gold leaves before the title.
#pragma once

#include <string_view>

#include "game/services/run_ad_offer.h"

namespace leaf {

class deadads : public RunAdOffer {
public:
    // The run's reward is paid by `playad` on the same object; this one only answers.
    bool message(std::string_view name) override { return name == "OnReward"; }

protected:
    void watch() override;
};

}  // namespace leaf
