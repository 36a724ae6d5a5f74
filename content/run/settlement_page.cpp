// The settlement page's layout: a framed window with a title, the message, the leaves gained and
// one button.
#include "content/run/settlement_page.h"

#include <string>

#include "content/run/run_scene.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace content {

namespace {

constexpr float kWindowTop = 220, kWindowWidth = 480;
constexpr float kWindowHeight = kSettlementOfferTop + kSettlementOfferHeight + 28;
constexpr float kTitleTop = 28, kTitleSize = 44;
constexpr float kTextWidth = 456;
constexpr float kLeafSize = 56, kLeafGap = 8, kNumberWidth = 160;
constexpr float kButtonTop = 440, kButtonWidth = 240, kButtonHeight = 84;
// Back to the title, as the run controller's returnhomepage() does.
void leaveSettlement(engine::World& world) {
    // The end-run button settles from the paused menu; the next scene must not start frozen.
    world.setTimeScale(1);
    if (auto* run = world.findComponent<leaf::gamecontrol>(leaf::scenepath::kRunControl))
        run->returnhomepage();
}

}  // namespace

SettlementPage buildSettlementPage(engine::World& world, engine::GameObject& canvas,
                                   const LabelTuning& text, const LabelTuning& number) {
    engine::GameObject& page = uiPage(world, canvas, "deadpage");
    engine::GameObject& window =
        uiObject(world, page, "window", {0, kWindowTop, kWindowWidth, kWindowHeight});
    auto& frame = window.add<engine::UiImage>();
    frame.sprite = "frame";
    frame.sliced = true;
    auto& title =
        addText(uiObject(world, window, "title", {0, kTitleTop, kWindowWidth, kTitleSize * 1.4f}),
                "冒险结束", kTitleSize);
    title.bold = true;
    title.color = kFrameHeading;

    // The labels are placed on the page by the designer's numbers, which are canvas positions.
    engine::GameObject& message = uiObject(
        world, page, "deadtext", {text.position.x, text.position.y, kTextWidth, text.size * 6});
    auto& messageText = addText(message, text.text, text.size);
    messageText.color = kFrameText;

    const float rowWidth = kLeafSize + kLeafGap + kNumberWidth;
    engine::GameObject& row = uiObject(world, page, "leaves",
                                       {number.position.x, number.position.y, rowWidth, kLeafSize});
    uiObject(world, row, "leaf", fromTopLeft(0, 0, kLeafSize, kLeafSize))
        .add<engine::UiImage>()
        .sprite = "gold_leaf";
    engine::GameObject& gained =
        uiObject(world, row, "deadnumber",
                 fromTopLeft(kLeafSize + kLeafGap, (kLeafSize - number.size * 1.2f) / 2,
                             kNumberWidth, number.size * 1.2f));
    auto& gainedText = addText(gained, number.text, number.size, engine::UiText::Align::Left);
    gainedText.bold = true;
    gainedText.color = kFrameHeading;

    engine::addShortcuts(
        textButton(world, window, "again", {0, kButtonTop, kButtonWidth, kButtonHeight},
                   "button_green", "返回首页", [&world] { leaveSettlement(world); }),
        {engine::Shortcut::Main});
    return {page.handle(), message.ref<engine::UiText>(), gained.ref<engine::UiText>()};
}

}  // namespace content
