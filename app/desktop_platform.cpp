// Assembling the stand-ins.
#include "app/desktop_platform.h"

#include "engine/core/world.h"
#include "frontend/clipboard.h"

namespace app {

// Builds the desktop services over one world and installs them there through platform_. The
// pointers and the lambda refer to this object's own members, so it must not move while installed.
DesktopPlatform::DesktopPlatform(engine::World& world, int32_t dailyMinutes)
    : world_(world),
      ads_(world),
      account_(world),
      playTime_(world, dailyMinutes),
      share_(world, frontend::copyToClipboard) {
    platform_.makeAdBridge = [this](engine::ObjectHandle listener) { return ads_.make(listener); };
    platform_.account = &account_;
    platform_.compliance = &playTime_;
    platform_.share = &share_;
    world_.setPlatform(&platform_);
}

DesktopPlatform::~DesktopPlatform() {
    // Detaching comes before the members are destroyed, so the world is not left pointing at them;
    // the world must still be alive here.
    world_.setPlatform(nullptr);
}

}  // namespace app
