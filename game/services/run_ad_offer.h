// What the run's advert offers share: setting the bridge up once the player has come in through
// the title, binding the watch button, and asking for a view whose reward reaches `playad`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AdBridge;
}

namespace leaf {

class gamecontrol;
class playerFSM;

// The object carrying `playad`, the one listener of every run reward.
inline constexpr const char* kRunAdsObject = "RunAds";

class RunAdOffer : public engine::Behaviour {
public:
    engine::ObjectHandle initbtn;    // the watch button
    engine::AdBridge* ao = nullptr;  // the platform's bridge, once set up
    int32_t sureinit = 0;            // 1 once the bridge is set up
    std::string appId;               // the advert application id of the configuration

    void update() override;

protected:
    virtual void watch() = 0;
    virtual void bindDecline() {}

    // Asks the bridge for a view; its reward arrives as "OnReward" on the run's `playad`.
    void show();
    // Makes `action` the button's only listener, replacing what the page put there.
    static void bind(engine::ObjectHandle button, std::function<void()> action);

    playerFSM* hero();
    gamecontrol* run();
};

}  // namespace leaf
