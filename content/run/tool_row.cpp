// Building the tool row, its slots with their cards, and turning its pages.
#include "content/run/tool_row.h"

#include <algorithm>
#include <string>

#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/util/assign_changed.h"
#include "game/combat/hero_panel.h"
#include "game/data/scene_paths.h"
#include "game/loot/toolsinfoshow.h"

namespace content {

namespace {

constexpr float kToolsLeft = 6;
constexpr float kToolSize = kToolRowHeight, kToolStep = 33, kPagerWidth = 36;
constexpr int kPages =
    (static_cast<int>(leaf::HeroPanel::kToolSlotCount) + kToolsPerPage - 1) / kToolsPerPage;
// A slot's card opens at one place over the road whichever slot is pressed.
constexpr float kCardLeft = 110, kCardTop = 640, kCardWidth = 320, kCardHeight = 120;

// Shows one page of the row at a time; the pager, shown only while the owned skills fill more
// than a page, turns to the next page and names the one shown.
class ToolPages : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> pages;
    std::vector<engine::ObjectHandle> slots;
    engine::ObjectHandle pager;
    engine::Ref<engine::UiText> label;

    void update() override {
        // The hero shows the slots of the owned skills, in order from the first.
        int owned = 0;
        for (const engine::ObjectHandle& h : slots)
            if (const engine::GameObject* s = h.get(); s && s->activeSelf()) ++owned;
        const int used = std::max(1, (owned + kToolsPerPage - 1) / kToolsPerPage);
        shown_ = std::min(shown_, used - 1);
        for (size_t k = 0; k < pages.size(); ++k)
            if (engine::GameObject* p = pages[k].get()) p->setActive(static_cast<int>(k) == shown_);
        if (engine::GameObject* more = pager.get()) more->setActive(used > 1);
        if (engine::UiText* t = label.get()) {
            // The text is made again only when the page or the count moved.
            if (labelPage_ != shown_ || labelPages_ != used) {
                labelPage_ = shown_;
                labelPages_ = used;
                labelText_ = std::to_string(shown_ + 1) + "/" + std::to_string(used);
            }
            engine::assignChanged(t->text, labelText_);
        }
        used_ = used;
    }

    void turn() { shown_ = (shown_ + 1) % std::max(used_, 1); }

private:
    int shown_ = 0;
    int used_ = 1;
    int labelPage_ = -1, labelPages_ = -1;  // what labelText_ reads
    std::string labelText_;
};

// One slot: its icon "Image", its counter and its card "1" with the icon, name and description
// that the hero fills in.
void buildToolSlot(engine::World& world, engine::GameObject& page, ToolRow& row, size_t j) {
    const float left = static_cast<float>(j % kToolsPerPage) * kToolStep;
    engine::GameObject& slot = uiObject(world, page, "tool" + std::to_string(j),
                                        fromTopLeft(left, 0, kToolSize, kToolSize));
    auto& frame = slot.add<engine::UiImage>();
    frame.sprite = "slot";
    frame.sliced = true;
    auto& info = slot.add<leaf::toolsinfoshow>();
    engine::GameObject& icon = uiObject(world, slot, std::string(leaf::scenepath::kCardImage),
                                        centred(0, 0, kToolSize - 4));
    icon.add<engine::UiImage>();
    icon.setActive(false);
    engine::GameObject& counter =
        uiObject(world, slot, "number", fromTopLeft(0, 19, kToolSize, 14));
    auto& count = addText(counter, "", 13, engine::UiText::Align::Right);
    count.bold = true;
    count.color = kGold;
    counter.setActive(false);

    engine::GameObject& card =
        uiObject(world, slot, std::string(leaf::scenepath::kToolCard),
                 fromTopLeft(kCardLeft - kToolsLeft - left, kCardTop - kToolRowTop, kCardWidth,
                             kCardHeight));
    auto& cardFrame = card.add<engine::UiImage>();
    cardFrame.sprite = "frame";
    cardFrame.sliced = true;
    uiObject(world, card, std::string(leaf::scenepath::kCardImage), fromTopLeft(14, 28, 64, 64))
        .add<engine::UiImage>();
    auto& name = addText(uiObject(world, card, std::string(leaf::scenepath::kToolCardName),
                                  fromTopLeft(92, 12, 214, 32)),
                         "", 24, engine::UiText::Align::Left);
    name.bold = true;
    name.color = kFrameHeading;
    addText(uiObject(world, card, std::string(leaf::scenepath::kToolCardInfo),
                     fromTopLeft(92, 48, 214, 64)),
            "", 18, engine::UiText::Align::Left)
        .color = kFrameText;
    card.setActive(false);
    info.toolinfo = card.handle();
    slot.setActive(false);

    row.slots.push_back(slot.handle());
    row.counters.push_back(counter.ref<engine::UiText>());
}

}  // namespace

ToolRow buildToolRow(engine::World& world, engine::GameObject& bar) {
    constexpr float kPagesWidth = kToolsPerPage * kToolStep;
    engine::GameObject& tools =
        uiObject(world, bar, "tools",
                 fromTopLeft(kToolsLeft, kToolRowTop, kPagesWidth + kPagerWidth, kToolSize));
    auto& paging = tools.add<ToolPages>();
    ToolRow row;
    for (int k = 0; k < kPages; ++k) {
        engine::GameObject& page = uiObject(world, tools, "page" + std::to_string(k),
                                            fromTopLeft(0, 0, kPagesWidth, kToolSize));
        paging.pages.push_back(page.handle());
        const size_t first = static_cast<size_t>(k) * kToolsPerPage;
        const size_t end = std::min(first + kToolsPerPage, leaf::HeroPanel::kToolSlotCount);
        for (size_t j = first; j < end; ++j) buildToolSlot(world, page, row, j);
    }
    paging.slots = row.slots;
    engine::GameObject& more =
        textButton(world, tools, "more", fromTopLeft(kPagesWidth, 0, kPagerWidth, kToolSize),
                   "button", "1/1", [&paging] { paging.turn(); });
    more.get<engine::UiText>()->size = 13;
    more.setActive(false);
    paging.pager = more.handle();
    paging.label = more.ref<engine::UiText>();
    return row;
}

}  // namespace content
