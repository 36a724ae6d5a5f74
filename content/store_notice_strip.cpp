// Building the store notice strip.
#include "content/store_notice_strip.h"

#include <utility>

#include "content/home/home_ui.h"
#include "engine/core/game_object.h"
#include "game/ui/store_notice.h"

namespace content {

namespace {

// A thin band along the top edge, above the pages' own top bars.
constexpr float kStripTop = 0, kStripWidth = 540, kStripHeight = 28, kTextSize = 18;
// Alpha 0.9 lets a little of the page underneath show through the band.
constexpr engine::Color kStripColor{0.55f, 0.1f, 0.08f, 0.9f};

}  // namespace

void buildStoreNotice(engine::World& world) {
    engine::GameObject& canvas = homeCanvas(world, kStoreNoticeCanvas);
    engine::GameObject& strip =
        uiObject(world, canvas, "strip", {0, kStripTop, kStripWidth, kStripHeight});
    strip.add<engine::UiImage>().color = kStripColor;
    engine::UiText& text =
        addText(uiObject(world, strip, "text", fromTopLeft(0, 0, kStripWidth, kStripHeight)), "",
                kTextSize);
    // From here on the strip shows only once its object is made active again, which the handle
    // given to the notice below makes possible.
    strip.setActive(false);

    // The notice sits on an object of its own, not on the strip, so that switching the strip off
    // does not switch the notice off with it.
    auto& notice = world.create("store notice").add<leaf::StoreNotice>();
    notice.strip = strip.handle();
    notice.text = engine::Ref<engine::UiText>(text.handle(), &text);
}

engine::SceneBuilder withStoreNotice(engine::SceneBuilder build) {
    // The wrapped builder is moved into the closure, so the result owns it and can outlive the
    // argument.
    return [build = std::move(build)](engine::World& world) {
        build(world);
        buildStoreNotice(world);
    };
}

}  // namespace content
