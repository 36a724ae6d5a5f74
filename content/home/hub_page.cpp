// Building the hub's pages: the cover, the framed window, the heading and the way back.
#include "content/home/hub_page.h"

#include <utility>

#include "content/home/home_ui.h"
#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"

namespace content {

namespace {

constexpr float kMargin = 16;
constexpr float kBackWidth = 120, kBackHeight = 60;
constexpr float kHeadingSize = 44;
constexpr float kLeafGap = 6;
// Opaque, unlike a run page's cover: the hub's own balance and buttons sit where the page's
// heading and back button are, and would read through any shade.
constexpr engine::Color kCover{0.07f, 0.08f, 0.1f, 1};

}  // namespace

HubPage hubPage(engine::World& world, engine::GameObject& canvas, std::string name,
                std::string heading) {
    engine::GameObject& page = uiPage(world, canvas, std::move(name));
    page.get<engine::UiImage>()->color = kCover;
    shadowedHeading(world, page, "heading",
                    {0, kMargin + 4, engine::Canvas::kWidth, kHeadingSize * 1.3f},
                    std::move(heading), kHeadingSize, kGold);
    engine::GameObject& window = framePanel(
        world, page, "window", {0, kHubPageWindowTop, kHubPageWindowWidth, kHubPageWindowHeight});
    engine::GameObject& back =
        textButton(world, page, "back", fromTopLeft(kMargin, kMargin, kBackWidth, kBackHeight),
                   "button", "返回", [&page] { page.setActive(false); });
    // Escape and a pad's B leave the page as its back button does.
    engine::addShortcuts(back, {engine::Shortcut::Back});
    return {&page, &window, &back};
}

void openHubPage(engine::GameObject& page) {
    // The last child of a parent is drawn last and hit first.
    page.setParent(page.parent());
    page.setActive(true);
}

engine::UiText& leafBalance(engine::World& world, engine::GameObject& parent, const Place& place) {
    engine::GameObject& row = uiObject(world, parent, "balance", place);
    uiObject(world, row, "leaf", fromTopLeft(0, 0, place.h, place.h))
        .add<engine::UiImage>()
        .sprite = "gold_leaf";
    const float left = place.h + kLeafGap;
    engine::UiText& number =
        inkLabel(world, row, "gold_leaf", fromTopLeft(left, 0, place.w - left, place.h), "0",
                 place.h * 0.75f, engine::UiText::Align::Left);
    number.bold = true;
    number.color = kFrameHeading;
    return number;
}

}  // namespace content
