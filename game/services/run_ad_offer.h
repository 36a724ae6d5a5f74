// What the run's advert offers share: setting their own bridge up once the player has come in
// through the title, binding the watch button, and asking for a view. The offers sit on one
// object, so a completed view of any of them reaches that object's `playad`, which pays.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/platform/ad_bridge.h"
#include "game/services/platform_config.h"

namespace leaf {

class gamecontrol;
class playerFSM;
class PlayerSave;

// The object carrying the run's offers and `playad`, the one payer of every run reward.
inline constexpr const char* kRunAdsObject = "RunAds";

class RunAdOffer : public engine::Behaviour {
public:
    engine::ObjectHandle initbtn;          // the watch button
    std::unique_ptr<engine::AdBridge> ao;  // this offer's own bridge, once set up
    int32_t sureinit = 0;                  // 1 once the bridge is set up
    AdConfig config;                       // the bridge's three strings

    RunAdOffer();
    ~RunAdOffer() override;
    void update() override;

protected:
    virtual void watch() = 0;
    virtual void bindDecline() {}
    // Whether the bridge may be set up now: once the player came in through the title.
    virtual bool mayInit();
    void setUp();

    // Asks this offer's bridge for a view; its reward arrives as "OnReward" on this object.
    void show();
    // Makes `action` the button's only listener, replacing what the page put there.
    static void bind(engine::ObjectHandle button, std::function<void()> action);

    playerFSM* hero() const;
    gamecontrol* run() const;
    // The run save on the hero, which writes the run down.
    PlayerSave* runSave() const;

private:
    engine::SceneLink<playerFSM> heroLink_;
    engine::SceneLink<PlayerSave> runSaveLink_;
    engine::SceneLink<gamecontrol> runLink_;
};

}  // namespace leaf
