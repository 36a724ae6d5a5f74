// The hub's one-time advert: 1000 gold leaves, once per installation; its button hides for good
// once the bonus was paid.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/platform/ad_bridge.h"
#include "game/services/platform_config.h"
#include "game/services/reward_description.h"

namespace leaf {

class FirstPageControl;

inline constexpr int32_t kHubAdLeaves = 1000;

class ads : public engine::Behaviour, public DescribesReward {
public:
    ads();
    ~ads() override;

    engine::ObjectHandle button;   // the hub's advert button, hidden once the bonus was paid
    engine::ObjectHandle initbtn;  // the button that starts the advert
    std::unique_ptr<engine::AdBridge> ao;  // this page's own bridge, once set up
    AdConfig config;                       // the bridge's three strings

    void update() override;
    bool message(std::string_view name) override;

    void watch();
    void OnReward();
    std::string rewardText() const override;

private:
    bool setUp_ = false;
    // The hub controller, which marks the advert being watched.
    engine::SceneLink<FirstPageControl> hub_;
};

}  // namespace leaf
