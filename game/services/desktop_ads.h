// The advert bridge of the desktop build: instead of an ad network it plays a stand-in video
// page in the world, one view at a time.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/platform/ad_bridge.h"
#include "game/services/rewarded_overlay.h"

namespace engine {
class World;
}

namespace leaf {

class DesktopAds : public engine::AdBridge {
public:
    explicit DesktopAds(engine::World& world, float seconds = kStandInVideoSeconds)
        : world_(world), seconds_(seconds) {}

    // Several offers set the bridge up; the id is only remembered.
    void init(const std::string& appId) override { appId_ = appId; }
    // A request while a view is playing is ignored: the page in front swallows every press, so
    // only a program can ask twice.
    void show(engine::ObjectHandle listener) override;

    const std::string& appId() const { return appId_; }
    // The page of the view playing now, or nothing.
    engine::ObjectHandle playing() const { return overlay_; }

private:
    engine::World& world_;
    float seconds_;
    std::string appId_;
    engine::ObjectHandle overlay_;
};

}  // namespace leaf
