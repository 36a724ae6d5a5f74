// Building the hub pages' shared pieces.
#include "content/home/hub_page_parts.h"

#include <utility>

#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"

namespace content {

namespace {

// Builds small widgets under a parent the caller supplies and hands back what the caller needs to
// drive them later. The message box closes itself, the paging buttons run the callbacks they are
// given, and the bar leaves its fill level to the caller.
constexpr float kTipsWidth = 420, kTipsHeight = 220, kTipsTextSize = 30;
constexpr float kOkWidth = 160, kOkHeight = 60;
constexpr float kPagingWidth = 150, kPagingHeight = 56, kPagingGap = 30;

}  // namespace

// The text starts empty, so a caller sets it through the returned reference before showing the
// box. Both results are handles, to be checked when used.
TipsBox tipsBox(engine::World& world, engine::GameObject& parent) {
    engine::GameObject& cover = uiPage(world, parent, "tipsbox");
    engine::GameObject& panel =
        framePanel(world, cover, "panel",
                   {0, (engine::Canvas::kHeight - kTipsHeight) / 2, kTipsWidth, kTipsHeight});
    // At 30 units a line the text area is 78 high and ends at 108, clear of the button that starts
    // at 136.
    engine::UiText& text = inkLabel(
        world, panel, "text", {0, 30, kTipsWidth - 40, kTipsTextSize * 2.6f}, "", kTipsTextSize);
    text.bold = true;
    // The callback outlives this function, so it keeps a handle and looks the box up on each
    // press; if the box is gone, the press does nothing.
    engine::ObjectHandle self = cover.handle();
    engine::addShortcuts(
        textButton(world, panel, "ok", {0, kTipsHeight - kOkHeight - 24, kOkWidth, kOkHeight},
                   "button_green", "确定",
                   [self] {
                       if (engine::GameObject* c = self.get()) c->setActive(false);
                   }),
        {engine::Shortcut::Main, engine::Shortcut::Back});
    return {cover.handle(), text.gameObject().ref<engine::UiText>()};
}

void pagingButtons(engine::World& world, engine::GameObject& parent, float y,
                   std::function<void()> previous, std::function<void()> next) {
    // Half of width plus gap, here 90: the buttons are centred at -90 and 90 and their inner edges
    // lie 30 apart.
    const float offset = (kPagingWidth + kPagingGap) / 2;
    textButton(world, parent, "prev", {-offset, y, kPagingWidth, kPagingHeight}, "button", "上一页",
               std::move(previous));
    textButton(world, parent, "next", {offset, y, kPagingWidth, kPagingHeight}, "button", "下一页",
               std::move(next));
}

engine::GameObject& fillBar(engine::World& world, engine::GameObject& parent, std::string name,
                            const Place& place, std::string fillSprite) {
    engine::GameObject& back = uiObject(world, parent, std::move(name), place);
    auto& frame = back.add<engine::UiImage>();
    frame.sprite = "bar_bg";
    frame.sliced = true;
    // Measured from the left, so the scale keeps the left end where it is.
    engine::GameObject& fill = uiObject(world, back, "fill", fromTopLeft(0, 0, place.w, place.h));
    fill.add<engine::UiImage>().sprite = std::move(fillSprite);
    // The caller sets this between 0 and 1; at 0.5 a bar 200 wide shows 100 of fill.
    fill.get<engine::UiRect>()->scaleX = 0;
    return fill;
}

}  // namespace content
