// Assembling the stand-ins.
#include "frontend/desktop_platform.h"

#include <utility>

#include "engine/core/world.h"
#include "frontend/clipboard.h"

namespace frontend {

DesktopPlatform::DesktopPlatform(engine::World& world, int32_t dailyMinutes,
                                 leaf::ClipboardShare::Clipboard clipboard)
    : world_(world),
      ads_(world),
      account_(world),
      playTime_(world, dailyMinutes),
      share_(world, clipboard ? std::move(clipboard) : copyToClipboard) {
    platform_.makeAdBridge = [this](engine::ObjectHandle listener) { return ads_.make(listener); };
    platform_.account = &account_;
    platform_.compliance = &playTime_;
    platform_.share = &share_;
    world_.setPlatform(&platform_);
}

DesktopPlatform::~DesktopPlatform() {
    // This body runs before the members are destroyed, so the world lets go of platform_ while it
    // still exists.
    world_.setPlatform(nullptr);
}

}  // namespace frontend
