// Copying the shared text and showing the notice.
#include "game/services/clipboard_share.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/stand_in_ui.h"

namespace leaf {

namespace {
constexpr float kNoticeTop = 640, kNoticeWidth = 420, kNoticeHeight = 64;
constexpr engine::Color kNoticeBack{0, 0, 0, 0.75f};
}  // namespace

void ClipboardShare::share(const std::string& text) {
    // The text is captured by value because the caller's string may be gone when the answer runs.
    // `this` is captured as a plain pointer, so this object must still exist at that point.
    world_.postAnswer([this, text] {
        if (clipboard_) clipboard_(text);
        // A notice left from an earlier share is removed first, so quick repeats don't stack up
        // and the new one gets its full display time.
        if (engine::GameObject* old = world_.find(kShareNoticeName)) world_.destroy(*old);
        engine::GameObject& notice = world_.create(kShareNoticeName);
        placeFromTop(notice, kNoticeTop, kNoticeWidth, kNoticeHeight);
        notice.add<engine::UiImage>().color = kNoticeBack;
        standInLabel(notice, "链接已复制到剪贴板", 28);
        world_.destroy(notice, kShareNoticeSeconds);
    });
}

}  // namespace leaf
