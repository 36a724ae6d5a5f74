// The talent draw's redraw advert, and the one place where every run advert pays: the reward
// depends on which offer's flags are set when the view completes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/handle.h"
#include "game/services/reward_description.h"
#include "game/services/run_ad_offer.h"

namespace leaf {

class playad : public RunAdOffer, public DescribesReward {
public:
    engine::ObjectHandle tianfu;  // the object carrying the run talent draw

    bool message(std::string_view name) override;

    // A view was asked for; only one reward is paid for it however often the bridge reports it.
    void expectReward() { viewPending_ = true; }
    void OnReward();
    std::string rewardText() const override;

protected:
    void watch() override { show(); }
    // The redraw never comes free: a run started in the run scene itself, with no title before
    // it and so no "save", sets the bridge up as well.
    bool mayInit() override;

private:
    // What a view completed now pays, as the offers' flags say, tried offer by offer.
    enum class Reward { None, TalentRedraw, ContinueCoins, DeathLeaves, ShortCoins };
    Reward pending() const;
    int32_t deathLeaves() const;

    bool viewPending_ = false;
};

}  // namespace leaf
