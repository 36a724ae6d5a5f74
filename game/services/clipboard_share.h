// The desktop build's share sheet: the text goes to the clipboard and a short notice says so,
// a frame after the request, as a phone's sheet would open.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/share_sheet.h"

namespace engine {
class World;
}

namespace leaf {

inline constexpr const char* kShareNoticeName = "ShareNotice";
inline constexpr float kShareNoticeSeconds = 2;

class ClipboardShare : public engine::ShareSheet {
public:
    using Clipboard = std::function<void(const std::string&)>;

    ClipboardShare(engine::World& world, Clipboard clipboard)
        : world_(world), clipboard_(std::move(clipboard)) {}

    void share(const std::string& text) override;

private:
    engine::World& world_;
    Clipboard clipboard_;
};

}  // namespace leaf
