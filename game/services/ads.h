// The hub's one-time advert: 1000 gold leaves, once per installation; its button hides for good
// once the bonus was paid.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AdBridge;
}

namespace leaf {

inline constexpr int32_t kHubAdLeaves = 1000;

class ads : public engine::Behaviour {
public:
    engine::ObjectHandle button;   // the hub's advert button, hidden once the bonus was paid
    engine::ObjectHandle initbtn;  // the button that starts the advert
    engine::AdBridge* ao = nullptr;
    std::string appId;  // the advert application id of the configuration

    void update() override;
    bool message(std::string_view name) override;

    void watch();
    void OnReward();

private:
    bool setUp_ = false;
};

}  // namespace leaf
