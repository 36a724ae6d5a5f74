// Building the warehouse page's cards, tooltips and stat panel.
#include "content/run/warehouse_cards.h"

#include <array>
#include <cstddef>

#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"
#include "game/loot/iconinformation.h"

namespace content {

namespace {

using Align = engine::UiText::Align;
using Label = engine::Ref<engine::UiText>;

constexpr float kFrameWidth = 5;  // of the quality colour round a card
// Measured from the card's edge, not from the dark inset, so 7 units of inset stay visible round
// the picture: an 88 card has an inset of 78 and a picture of 64.
constexpr float kPictureInset = 12;
constexpr float kStatSize = 17;
constexpr int kStatColumns = 3;

// The hero's panel labels in the order the page shows them, row by row.
constexpr std::array<Label leaf::playerFSM::*, 14> kHeroLabels{
    &leaf::playerFSM::lv,         &leaf::playerFSM::attack,          &leaf::playerFSM::Defensive,
    &leaf::playerFSM::blood_text, &leaf::playerFSM::attackspeed,     &leaf::playerFSM::miss,
    &leaf::playerFSM::vampire,    &leaf::playerFSM::Critical_strike, &leaf::playerFSM::damage,
    &leaf::playerFSM::recovery,   &leaf::playerFSM::F_behurt,        &leaf::playerFSM::damageFree,
    &leaf::playerFSM::execution,  &leaf::playerFSM::mokang,
};

// Hands the panel's labels to the hero at the panel's first frame.
class HeroPanelLink : public engine::Behaviour {
public:
    // Entry i belongs to entry i of kHeroLabels; heroStatPanel fills them while it builds, before
    // start() reads them.
    std::array<Label, kHeroLabels.size()> labels;

    void start() override {
        // The hero has to exist by the panel's first frame: start() does not look for it again,
        // and the labels would stay unconnected.
        leaf::playerFSM* hero = world().findComponent<leaf::playerFSM>("3/UnitRoot");
        if (!hero) return;
        for (size_t i = 0; i < labels.size(); ++i)
            if (!(hero->*kHeroLabels[i])) hero->*kHeroLabels[i] = labels[i];
    }
};

}  // namespace

engine::GameObject& pieceCard(engine::World& world, engine::GameObject& parent, std::string name,
                              const Place& p) {
    // The children are stacked in the order they are made: the box at full size, the inset 5 units
    // in on each side so that the box shows only as a rim, then the picture. They are placed from
    // the card's own corner, so only the width and height of `p` matter to them.
    engine::GameObject& card = uiObject(world, parent, std::move(name), p);
    auto& box =
        uiObject(world, card, std::string(leaf::scenepath::kCardFrame), fromTopLeft(0, 0, p.w, p.h))
            .add<engine::UiImage>();
    box.sprite = "white";
    // The plain white sprite takes on the colour set here, so changing this one value recolours
    // the rim; it is black until then.
    box.color = {0, 0, 0, 1};
    auto& inset = uiObject(world, card, "inset",
                           fromTopLeft(kFrameWidth, kFrameWidth, p.w - 2 * kFrameWidth,
                                       p.h - 2 * kFrameWidth))
                      .add<engine::UiImage>();
    inset.sprite = "slot";
    inset.sliced = true;
    engine::GameObject& picture =
        uiObject(world, card, std::string(leaf::scenepath::kCardImage),
                 fromTopLeft(kPictureInset, kPictureInset, p.w - 2 * kPictureInset,
                             p.h - 2 * kPictureInset));
    picture.add<engine::UiImage>();
    picture.setActive(false);
    return card;
}

engine::GameObject& tooltipPanel(engine::World& world, engine::GameObject& parent, std::string name,
                                 const Place& p) {
    engine::GameObject& panel = framePanel(world, parent, std::move(name), p);
    // The text column starts at 116, right of the icon, and ends 8 short of the panel's edge: a
    // panel 488 wide leaves 364. Both sides of `p` have to exceed 124, or the sizes computed here
    // drop to zero or below.
    const float wide = p.w - 124;
    uiObject(world, panel, std::string(leaf::scenepath::kPanelIcon), fromTopLeft(20, 20, 84, 84))
        .add<engine::UiImage>();
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelName), fromTopLeft(116, 18, wide, 40),
             "", 30, Align::Left)
        .bold = true;
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelQuality),
             fromTopLeft(116, 18, wide - 8, 40), "", 22, Align::Right)
        .bold = true;
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelInfo), fromTopLeft(116, 60, wide, 52),
             "", 18, Align::Left);
    inkLabel(world, panel, std::string(leaf::scenepath::kPanelStats),
             fromTopLeft(24, 116, p.w - 48, p.h - 124), "", 22, Align::Left);
    panel.setActive(false);
    return panel;
}

// The card gets the panel's own image and two labels found by name, so `panel` needs the children
// that tooltipPanel makes; a label that is not found leaves the card's field unchanged.
void linkTooltip(leaf::iconinformation& card, engine::GameObject& panel) {
    card.box = panel.ref<engine::UiImage>();
    if (engine::GameObject* name = panel.findChild(leaf::scenepath::kPanelName))
        card.textname = name->ref<engine::UiText>();
    if (engine::GameObject* stats = panel.findChild(leaf::scenepath::kPanelStats))
        card.textinfo = stats->ref<engine::UiText>();
}

engine::GameObject& heroStatPanel(engine::World& world, engine::GameObject& parent,
                                  const Place& p) {
    engine::GameObject& panel = uiObject(world, parent, "herostats", p);
    auto& back = panel.add<engine::UiImage>();
    back.sprite = "slot";
    back.sliced = true;
    auto& link = panel.add<HeroPanelLink>();
    const float column = (p.w - 24) / kStatColumns;
    // The divisor is a whole-number division rounded up: (14 + 3 - 1) / 3 gives 5 rows, so a panel
    // 140 high has rows of (140 - 12) / 5 = 25.6. A fifteenth label would still fit in these rows.
    const float row = (p.h - 12) / ((kHeroLabels.size() + kStatColumns - 1) / kStatColumns);
    for (size_t i = 0; i < kHeroLabels.size(); ++i) {
        const float x = 14 + column * static_cast<float>(i % kStatColumns);
        const float y = 6 + row * static_cast<float>(i / kStatColumns);
        engine::GameObject& label =
            uiObject(world, panel, "stat" + std::to_string(i), fromTopLeft(x, y, column, row));
        addText(label, "", kStatSize, Align::Left).color = kPaper;
        link.labels[i] = label.ref<engine::UiText>();
    }
    return panel;
}

}  // namespace content
