// Writing a result onto its card and panel.
#include "game/loot/result_cards.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/elements.h"
#include "engine/util/assign_changed.h"
#include "game/data/scene_paths.h"
#include "game/loot/quality.h"
#include "game/loot/quality_line.h"

namespace leaf {

namespace {

// Copies a result's picture, texts and colours onto a card or panel and its children, and switches
// panels so that one of a group is up. Children or components that are not found are skipped, so a
// card or panel may lack some of them. Pictures and texts are assigned only on change, which suits
// the results window redrawing in every frame.
void setSprite(engine::GameObject& parent, std::string_view child, const std::string& sprite) {
    if (engine::GameObject* o = parent.findChild(child))
        if (auto* image = o->get<engine::UiImage>()) engine::assignChanged(image->sprite, sprite);
}

void setText(engine::GameObject& parent, std::string_view child, const std::string& text) {
    if (engine::GameObject* o = parent.findChild(child))
        if (auto* label = o->get<engine::UiText>()) engine::assignChanged(label->text, text);
}

}  // namespace

void fillCard(engine::GameObject& card, const Weaponsinfo& result) {
    // The card's own frame wears the result's colour, as the bag's cards do; coins wear their own.
    if (auto* frame = card.get<engine::UiImage>())
        frame->color = result.type == Weaponstype::Coin ? kCoinFrameColor : result.color;
    setSprite(card, scenepath::kResultPicture, result.icon);
    // The aura takes the result's own colour even for coins; only the frame switches to
    // kCoinFrameColor.
    if (auto* aura = card.getInChildren<engine::ParticleEffect>()) aura->startColor = result.color;
}

void fillInfoPanel(engine::GameObject& panel, const Weaponsinfo& result) {
    setSprite(panel, scenepath::kPanelIcon, result.icon);
    setText(panel, scenepath::kPanelName, result.itemName);
    setText(panel, scenepath::kPanelInfo, result.iteminfo);
    engine::GameObject* stats = panel.findChild(scenepath::kPanelStats);
    engine::GameObject* quality = panel.findChild(scenepath::kPanelQuality);
    showStats(result.iteminfos, stats ? stats->get<engine::UiText>() : nullptr,
              quality ? quality->get<engine::UiText>() : nullptr);
}

void showOnlyPanel(const std::vector<engine::ObjectHandle>& panels, int index) {
    for (size_t i = 0; i < panels.size(); ++i) setShown(panels[i], static_cast<int>(i) == index);
}

void setShown(engine::ObjectHandle object, bool shown) {
    // An object already in the wanted state is left alone, so repeated calls do not activate it
    // again.
    if (engine::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

void resultcard::bringUp() {
    // The card's own panel is skipped here, so a tap after pointing does not switch it off and on
    // again; it is shown even when the list does not hold it.
    for (engine::ObjectHandle other : panels)
        if (!(other == panel)) setShown(other, false);
    setShown(panel, true);
}

}  // namespace leaf
