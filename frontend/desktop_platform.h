// The desktop build's platform: stand-ins of our own behind every phone-side service, so that
// the game behaves on the desktop as it will on a phone.
#pragma once

#include <cstdint>

#include "engine/platform/platform.h"
#include "game/services/clipboard_share.h"
#include "game/services/desktop_ads.h"
#include "game/services/local_account.h"
#include "game/services/play_time_rule.h"

namespace engine {
class World;
}

namespace frontend {

class DesktopPlatform {
public:
    // Attaches itself to `world`, and detaches on destruction; the world must outlive it. The
    // share sheet writes to `clipboard`, the system's unless a test gives its own.
    DesktopPlatform(engine::World& world, int32_t dailyMinutes,
                    leaf::ClipboardShare::Clipboard clipboard = {});
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // Shares through `sheet` instead of the clipboard, from now on; `sheet` must outlive this.
    void shareWith(engine::ShareSheet& sheet) { platform_.share = &sheet; }

    leaf::DesktopAds& ads() { return ads_; }
    leaf::LocalAccount& account() { return account_; }

private:
    engine::World& world_;
    leaf::DesktopAds ads_;
    leaf::LocalAccount account_;
    leaf::PlayTimeRule playTime_;
    leaf::ClipboardShare share_;
    engine::Platform platform_;
};

}  // namespace frontend
