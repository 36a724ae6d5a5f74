// The advert service of the desktop build: instead of an ad network it plays a stand-in video
// page in the world, one view at a time for all its bridges.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/platform/ad_bridge.h"
#include "game/services/rewarded_overlay.h"

namespace engine {
class World;
}

namespace leaf {

class DesktopAds {
public:
    explicit DesktopAds(engine::World& world, float seconds = kStandInVideoSeconds)
        : world_(world), seconds_(seconds) {}

    // The platform's factory: a bridge whose completed views reach `listener`. The bridge only
    // reaches this service when it shows a view, so it may outlive it unused.
    std::unique_ptr<engine::AdBridge> make(engine::ObjectHandle listener);

    // A request while a view is playing is ignored: the page in front swallows every press, so
    // only a program can ask twice.
    void play(engine::ObjectHandle listener);
    // The page of the view playing now, or nothing.
    engine::ObjectHandle playing() const { return overlay_; }

private:
    engine::World& world_;
    float seconds_;
    engine::ObjectHandle overlay_;
};

// One behaviour's bridge to the stand-in; it remembers what it was set up with.
class DesktopAdBridge : public engine::AdBridge {
public:
    DesktopAdBridge(DesktopAds& service, engine::ObjectHandle listener)
        : service_(service), listener_(listener) {}

    void Init(const std::string& channel, const std::string& appId) override {
        channel_ = channel;
        appId_ = appId;
    }
    // A bridge that was never set up shows nothing, as the phone's would not.
    void Show(const std::string& placementId) override;

    const std::string& appId() const { return appId_; }

private:
    DesktopAds& service_;
    engine::ObjectHandle listener_;
    std::string channel_, appId_;
};

}  // namespace leaf
