// The chest and results pages' building blocks.
#include "content/widgets/result_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/scene_paths.h"
#include "game/loot/result_cards.h"

namespace content {

namespace {

constexpr float kCardInset = 7;
constexpr float kCardRing = 4;  // of the result's colour round a card
// The aura reaches past the card's frame, so that it shows round the picture; its radius is in
// world units, 96 canvas units each.
constexpr float kAuraReach = 0.68f / 96;  // of the card's width
constexpr int kAuraCount = 18;
constexpr float kStatLinesHeight = 160;
constexpr engine::Color kPanelFill{0.96f, 0.92f, 0.83f, 1};
constexpr float kButtonLabelShare = 0.42f;  // of the button's height

}  // namespace

void place(engine::GameObject& obj, const Place& p) {
    auto* rect = obj.get<engine::UiRect>();
    if (!rect) rect = &obj.add<engine::UiRect>();
    rect->x = p.x;
    rect->y = p.y;
    rect->width = p.w;
    rect->height = p.h;
    rect->anchorX = p.anchorX;
    rect->anchorY = p.anchorY;
    rect->pivotX = p.pivotX;
    rect->pivotY = p.pivotY;
}

engine::GameObject& framePanel(engine::World& world, engine::GameObject& parent, std::string name,
                               const Place& p) {
    engine::GameObject& obj = uiObject(world, parent, std::move(name), p);
    auto& image = obj.add<engine::UiImage>();
    image.sprite = "frame";
    image.sliced = true;
    return obj;
}

engine::UiText& inkLabel(engine::World& world, engine::GameObject& parent, std::string name,
                         const Place& p, std::string text, float size,
                         engine::UiText::Align align) {
    engine::UiText& t =
        addText(uiObject(world, parent, std::move(name), p), std::move(text), size, align);
    t.color = kInk;
    return t;
}

void dressButton(engine::GameObject& obj, std::string sprite, std::string label,
                 std::function<void()> onClick) {
    auto* image = obj.get<engine::UiImage>();
    if (!image) image = &obj.add<engine::UiImage>();
    image->sprite = std::move(sprite);
    image->sliced = true;
    auto* text = obj.get<engine::UiText>();
    const auto* rect = obj.get<engine::UiRect>();
    if (!text) text = &addText(obj, "", rect ? rect->height * kButtonLabelShare : 24);
    text->text = std::move(label);
    text->bold = true;
    auto* b = obj.get<engine::UiButton>();
    if (!b) b = &obj.add<engine::UiButton>();
    b->onClick.push_back(std::move(onClick));
}

engine::GameObject& resultCard(engine::World& world, engine::GameObject& parent, std::string name,
                               const Place& p) {
    engine::GameObject& card = uiObject(world, parent, std::move(name), p);
    // A ring in the result's colour round the slot, as on the bag's cards.
    auto& ring = card.add<engine::UiImage>();
    ring.sprite = "white";
    ring.color = {0, 0, 0, 1};
    auto& inset =
        uiObject(world, card, "inset",
                 fromTopLeft(kCardRing, kCardRing, p.w - 2 * kCardRing, p.h - 2 * kCardRing))
            .add<engine::UiImage>();
    inset.sprite = "slot";
    inset.sliced = true;
    // Made before the picture so that it glows behind it.
    auto& aura = world.create("aura", &card).add<engine::ParticleEffect>();
    aura.radius = kAuraReach * p.w;
    aura.count = kAuraCount;
    uiObject(world, card, std::string(leaf::scenepath::kResultPicture),
             fromTopLeft(kCardInset, kCardInset, p.w - 2 * kCardInset, p.h - 2 * kCardInset))
        .add<engine::UiImage>();
    card.setActive(false);
    return card;
}

engine::GameObject& infoPanel(engine::World& world, engine::GameObject& parent, std::string name,
                              const Place& p) {
    using Align = engine::UiText::Align;
    engine::GameObject& panel = uiObject(world, parent, std::move(name), p);
    panel.add<engine::UiImage>().color = kPanelFill;
    const float wide = p.w - 116;
    uiObject(world, panel, std::string(leaf::scenepath::kPanelIcon), fromTopLeft(16, 16, 76, 76))
        .add<engine::UiImage>();
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelName), fromTopLeft(108, 14, wide, 40),
             "", 28, Align::Left)
        .bold = true;
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelQuality),
             fromTopLeft(108, 14, wide - 8, 40), "", 22, Align::Right)
        .bold = true;
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelInfo), fromTopLeft(108, 56, wide, 60),
             "", 19, Align::Left);
    // Labels centre their lines, so the stat lines get a box just tall enough for the longest
    // description (six lines) and start right below the flavour text.
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelStats),
             fromTopLeft(18, 124, p.w - 36, kStatLinesHeight), "", 24, Align::Left);
    panel.setActive(false);
    return panel;
}

void linkCardsToPanels(const std::vector<engine::ObjectHandle>& cards,
                       const std::vector<engine::ObjectHandle>& panels,
                       const std::vector<engine::ObjectHandle>& shared) {
    for (size_t i = 0; i < cards.size() && i < panels.size(); ++i) {
        engine::GameObject* card = cards[i].get();
        if (!card) continue;
        auto& tip = card->add<leaf::resultcard>();
        tip.panel = panels[i];
        tip.panels = shared;
    }
}

}  // namespace content
