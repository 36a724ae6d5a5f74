// The browser's share sheet: the phone's own (the Web Share API) with the link, or, where the
// browser has none, the link copied to the clipboard with the desktop's notice.
#pragma once

#include <string>

#include "engine/platform/share_sheet.h"
#include "game/services/clipboard_share.h"

namespace engine {
class World;
}

namespace frontend {

class BrowserShare : public engine::ShareSheet {
public:
    explicit BrowserShare(engine::World& world);
    void share(const std::string& text) override;

private:
    leaf::ClipboardShare copy_;
};

}  // namespace frontend
