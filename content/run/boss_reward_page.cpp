// Laying out the boss reward page.
#include "content/run/boss_reward_page.h"

#include <string>

#include "content/widgets/result_widgets.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/shortcut.h"
#include "game/loot/Bossresult.h"

namespace content {

namespace {

const Place kWindow = fromTopLeft(40, 200, 460, 560);
// Measured inside the window: the cards span 40 to 220 and 240 to 420, which leaves a gap of 20
// and equal margins of 40 in the width of 460.
constexpr float kCardWidth = 180, kCardTop = 120, kPicture = 130;
constexpr float kAuraRadius = 0.6f;
constexpr int kAuraCount = 16;
constexpr engine::Color kWarning{0.75f, 0.12f, 0.08f, 1};
// Shared by the open and continue buttons, which lie exactly on each other, so only one may be
// shown at a time. 120 + 220 + 120 fills the window's width.
const Place kButton = fromTopLeft(120, 460, 220, 72);

// A child of the picture, so it is hidden and shown together with its card.
engine::GameObject& aura(engine::World& world, engine::GameObject& parent) {
    auto& effect = world.create("aura", &parent).add<engine::ParticleEffect>();
    effect.radius = kAuraRadius;
    effect.count = kAuraCount;
    return effect.gameObject();
}

// The card's name or amount, centred beneath its picture; `x` is measured from the card's left.
void caption(engine::World& world, engine::GameObject& card, float x) {
    inkLabel(world, card, std::string(leaf::scenepath::kCardInfo),
             fromTopLeft(x, kPicture + 16, kCardWidth, 44), "", 28)
        .bold = true;
}

// The coin card: the coin picture and its glow, and the coins the chest paid beneath.
engine::GameObject& coinCard(engine::World& world, engine::GameObject& window) {
    engine::GameObject& card =
        uiObject(world, window, "object1", fromTopLeft(40, kCardTop, kCardWidth, 200));
    // Centres the picture on the card: (180 - 130) / 2 leaves 25 on each side.
    const float inset = (kCardWidth - kPicture) / 2;
    engine::GameObject& picture = uiObject(world, card, std::string(leaf::scenepath::kCardImage),
                                           fromTopLeft(inset, 0, kPicture, kPicture));
    picture.add<engine::UiImage>();
    aura(world, picture);
    caption(world, card, 0);
    card.setActive(false);
    return card;
}

// The reward card is its own picture, with its glow and the reward's name beneath.
engine::GameObject& rewardCard(engine::World& world, engine::GameObject& window) {
    const float inset = (kCardWidth - kPicture) / 2;
    engine::GameObject& card =
        uiObject(world, window, "object2", fromTopLeft(240 + inset, kCardTop, kPicture, kPicture));
    card.add<engine::UiImage>();
    aura(world, card);
    // The picture itself is the parent here and starts at 240 + 25 = 265, so the caption steps
    // back by 25 to 240 and spans the full card width, level with the coin card's.
    caption(world, card, -inset);
    card.setActive(false);
    return card;
}

// Both headings use this same place, so the second one starts hidden.
engine::GameObject& title(engine::World& world, engine::GameObject& window, std::string name,
                          std::string text) {
    engine::UiText& t =
        inkLabel(world, window, std::move(name), fromTopLeft(0, 30, kWindow.w, 56), text, 42);
    t.bold = true;
    return t.gameObject();
}

}  // namespace

// Wires every part into the behaviour's fields. The names "window", "openButton" and "gobutton"
// also make up the paths in boss_reward_page.h and must change with them.
engine::GameObject& buildBossRewardPage(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& page = uiPage(world, canvas, "Bossresult");
    auto& reward = page.add<leaf::Bossresult>();
    // The click handlers keep this reference and look it up at each press, so a press after the
    // behaviour is gone does nothing.
    engine::Ref<leaf::Bossresult> ref = page.ref<leaf::Bossresult>();
    engine::GameObject& window = framePanel(world, page, "window", kWindow);

    reward.Bosstext = title(world, window, "Bosstext", "首领宝箱").handle();
    // The closed chest covers the same area as the two cards, from 120 down, which is why both
    // cards are built hidden.
    engine::GameObject& chest = uiObject(world, window, "boxpage", fromTopLeft(130, 120, 200, 200));
    chest.add<engine::UiImage>().sprite = "chest_boss";
    reward.boxpage = chest.handle();
    reward.openButton =
        textButton(world, window, "openButton", kButton, "button_green", "打开宝箱", [ref] {
            if (leaf::Bossresult* r = ref.get()) r->OpenBossBox();
        }).handle();
    engine::addShortcuts(*reward.openButton.get(), {engine::Shortcut::Main});

    engine::GameObject& result = title(world, window, "resulttext", "获得奖励");
    result.setActive(false);
    reward.resulttext = result.handle();
    reward.object1 = coinCard(world, window).handle();
    reward.object2 = rewardCard(world, window).handle();
    // Lies between the captions, which end at 120 + 146 + 44 = 310, and the button at 460. It
    // starts empty and hidden.
    engine::UiText& tip =
        inkLabel(world, window, "fulltip", fromTopLeft(20, 400, kWindow.w - 40, 48), "", 22);
    tip.color = kWarning;
    tip.gameObject().setActive(false);
    reward.fulltip = tip.gameObject().ref<engine::UiText>();
    engine::GameObject& go =
        textButton(world, window, "gobutton", kButton, "button_green", "继续", [ref] {
            if (leaf::Bossresult* r = ref.get()) r->gonext();
        });
    // The same shortcut as the open button; this button starts hidden, so at first the key belongs
    // to opening the chest.
    engine::addShortcuts(go, {engine::Shortcut::Main});
    go.setActive(false);
    reward.gobutton = go.handle();
    return page;
}

}  // namespace content
