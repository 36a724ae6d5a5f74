// A rewarded-video bridge object. Each behaviour that offers an advert gets its own from the
// platform (Platform::makeAdBridge), sets it up with "Init" and asks for a view with "Show"; a
// view watched to the end comes back as the engine message "OnReward" to the object the bridge
// was made for, between frames, on the engine's thread. A cancelled or failed view reports
// nothing.
#pragma once

#include <string>

namespace engine {

class AdBridge {
public:
    virtual ~AdBridge() = default;
    // The distribution channel's name and the advert application id (a string of digits).
    virtual void Init(const std::string& channel, const std::string& appId) = 0;
    // The rewarded-advert placement id (a string of digits).
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace engine
