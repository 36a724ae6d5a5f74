// Laying out the warehouse page and wiring its controls to the page's controller.
#include "content/run/warehouse_page.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "content/run/chest_gain_mark.h"
#include "content/run/warehouse_cards.h"
#include "content/widgets/result_widgets.h"
#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/data/inventory_add.h"
#include "game/data/run_record.h"
#include "game/loot/equipmentcontrol.h"
#include "game/loot/quality.h"
#include "game/loot/weaponsinfoshow.h"

namespace content {

namespace {

using Control = engine::Ref<leaf::equipmentcontrol>;
constexpr int kCards = leaf::equipmentcontrol::kPageCards;
constexpr int kSlots = leaf::equipmentcontrol::kSlots;

const Place kWindow = fromTopLeft(10, 80, 520, 870);
constexpr float kLeft = 16, kInner = 488;  // the window's content column
// These bands are offsets from the window's top and must not overlap: the slots end at 146 and
// their captions at 170, the stats run from 182 to 322 and the tabs from 334 to 380.
constexpr float kSlotTop = 70, kSlotSize = 76;
constexpr float kStatsTop = 182, kStatsHeight = 140;
constexpr float kTabsTop = 334, kTabHeight = 46;
// Three rows fit above the paging buttons: the third ends at 392 + 200 + 88 = 680 and the buttons
// start at 686, so a page of more than fifteen cards would run into them.
constexpr float kGridTop = 392, kCard = 88, kCardStep = 100;
constexpr int kGridColumns = 5;
constexpr float kPagingTop = 686, kRecycleTop = 752, kHintTop = 816;
// Tooltips of grid cards cover the slots and stats above the grid; those of the slots cover the
// grid, so a tooltip never hides the card it belongs to.
const Place kGridTooltip = fromTopLeft(kLeft, 60, kInner, 290);
// It spans 386 to 676, well below the slot captions; the grid's tooltip ends at 350, above the
// first row of cards at 392.
const Place kSlotTooltip = fromTopLeft(kLeft, kGridTop - 6, kInner, 290);

// The position is the slot number used in the controller's playerequipment; if kSlots grew without
// a name added here, the new entry would be null.
constexpr std::array<const char*, kSlots> kSlotNames{"武器", "头盔", "盾牌",
                                                     "鞋子", "项链", "戒指"};

struct Tab {
    const char* label;
    const char* list;  // the selector text it sets
    float width;
};
constexpr std::array<Tab, 6> kTabs{{
    {"全部", "全部", 64},
    {"按品质排序", leaf::kListByQuality, 124},
    {"武器", leaf::kListWeapons, 64},
    {"头部", leaf::kListHelmets, 64},
    {"盾牌", leaf::kListShields, 64},
    {"鞋子", leaf::kListShoes, 64},
}};

constexpr float tabsWidth() {
    float sum = 0;
    for (const Tab& t : kTabs) sum += t.width;
    return sum;
}

constexpr const char* kTabSprite = "button";
constexpr const char* kChosenTabSprite = "button_green";

void buildSlots(engine::World& world, engine::GameObject& window, leaf::equipmentcontrol& page) {
    // Spreads the slots over the whole content column: (488 - 76) / 5 = 82.4 with six slots, so
    // the last one starts at 428 and ends at 504.
    const float step = (kInner - kSlotSize) / (kSlots - 1);
    for (int s = 0; s < kSlots; ++s) {
        const float x = kLeft + step * static_cast<float>(s);
        engine::GameObject& card = pieceCard(world, window, "slot" + std::to_string(s),
                                             fromTopLeft(x, kSlotTop, kSlotSize, kSlotSize));
        inkLabel(world, window, "caption" + std::to_string(s),
                 fromTopLeft(x, kSlotTop + kSlotSize + 2, kSlotSize, 22), kSlotNames[s], 16);
        page.playerequipment[s] = card.handle();
    }
}

void buildGrid(engine::World& world, engine::GameObject& window, leaf::equipmentcontrol& page) {
    // The grid sits at the window's corner, so the card positions below are window coordinates.
    // Its name is part of the path that warehouseCardPath returns.
    engine::GameObject& grid = uiObject(world, window, "grid", fromTopLeft(0, 0, kWindow.w, 1));
    // (488 - 5 * 88) / 4 leaves 12 between columns; card 7, in column 2 of row 1, lands at x 216,
    // y 492.
    const float gap = (kInner - kGridColumns * kCard) / (kGridColumns - 1);
    for (int a = 0; a < kCards; ++a) {
        const float x = kLeft + (kCard + gap) * static_cast<float>(a % kGridColumns);
        const float y = kGridTop + kCardStep * static_cast<float>(a / kGridColumns);
        engine::GameObject& card =
            pieceCard(world, grid, "card" + std::to_string(a), fromTopLeft(x, y, kCard, kCard));
        auto& clicks = card.add<leaf::weaponsinfoshow>();
        clicks.index = a;
        clicks.use = true;
        page.equipment[a] = card.handle();
    }
}

// Made after everything else of the window, so that a tooltip is drawn on top of it.
void buildTooltips(engine::World& world, engine::GameObject& window, leaf::equipmentcontrol& page) {
    // Needs buildSlots and buildGrid to have run, as it goes through the handles they stored on
    // the page. A slot card gets its tooltip behaviour here, while a grid card already carries
    // weaponsinfoshow.
    for (int s = 0; s < kSlots; ++s) {
        engine::GameObject& panel =
            tooltipPanel(world, window, "slotinfo" + std::to_string(s), kSlotTooltip);
        page.playerequipmentinfo[s] = panel.handle();
        linkTooltip(page.playerequipment[s]->add<leaf::iconinformation>(), panel);
    }
    for (int a = 0; a < kCards; ++a) {
        engine::GameObject& panel =
            tooltipPanel(world, window, "cardinfo" + std::to_string(a), kGridTooltip);
        page.equipmentinfoshow[a] = panel.handle();
        linkTooltip(*page.equipment[a]->get<leaf::weaponsinfoshow>(), panel);
    }
}

void buildTabs(engine::World& world, engine::GameObject& window, leaf::equipmentcontrol& page,
               Control control) {
    // The selector's current text; the tabs set it and the controller reads it.
    engine::GameObject& selector = uiObject(world, window, "listName", {});
    // Starts with the first tab's text, to match the tab that is built green. The object is
    // switched off below because it only carries the value and is not meant to be seen.
    addText(selector, kTabs[0].list, 1);
    selector.setActive(false);
    page.listName = selector.ref<engine::UiText>();

    // Each click handler repaints all the tabs, yet it is made before the later ones exist. The
    // shared array is filled as the loop goes on and lives as long as a handler holds it.
    auto tabs = std::make_shared<std::array<engine::Ref<engine::UiImage>, kTabs.size()>>();
    // The widths add up to 444, so the gap is (488 - 444) / 5 = 8.8. Widths totalling more than
    // 488 would make it negative and the tabs would overlap.
    const float gap = (kInner - tabsWidth()) / static_cast<float>(kTabs.size() - 1);
    float x = kLeft;
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const Tab& tab = kTabs[i];
        engine::Ref<engine::UiText> name = page.listName;
        engine::GameObject& button = textButton(
            world, window, std::string("tab") + std::to_string(i),
            fromTopLeft(x, kTabsTop, tab.width, kTabHeight), i == 0 ? kChosenTabSprite : kTabSprite,
            tab.label, [control, name, tabs, i, list = tab.list] {
                // The text has to be set before equipment_change(), since the controller reads it;
                // the other way round it would still see the previous tab's choice.
                if (engine::UiText* n = name.get()) n->text = list;
                if (leaf::equipmentcontrol* c = control.get()) c->equipment_change();
                for (size_t k = 0; k < tabs->size(); ++k)
                    if (engine::UiImage* image = (*tabs)[k].get())
                        image->sprite = k == i ? kChosenTabSprite : kTabSprite;
            });
        button.get<engine::UiText>()->size = 20;
        (*tabs)[i] = button.ref<engine::UiImage>();
        x += tab.width + gap;
    }
}

void buildPaging(engine::World& world, engine::GameObject& window, leaf::equipmentcontrol& page,
                 Control control) {
    textButton(world, window, "scrpage", fromTopLeft(kLeft + 40, kPagingTop, 130, 52), "button",
               "上一页", [control] {
                   if (leaf::equipmentcontrol* c = control.get()) c->housrnumberReduction();
               });
    page.pagenumber = inkLabel(world, window, "pagenumber",
                               fromTopLeft(kLeft + 190, kPagingTop + 4, 108, 44), "1", 32)
                          .gameObject()
                          .ref<engine::UiText>();
    textButton(world, window, "addpage", fromTopLeft(kLeft + 318, kPagingTop, 130, 52), "button",
               "下一页", [control] {
                   if (leaf::equipmentcontrol* c = control.get()) c->housrnumberAdd();
               });
}

// The hint line under the recycling row says for a moment what a recycling paid, then reads as
// before.
class RecycleNote : public engine::Behaviour {
public:
    static constexpr float kSeconds = 2.5f;
    static constexpr engine::Color kPaidInk{0.62f, 0.36f, 0.02f, 1};
    engine::Ref<engine::UiText> hint;

    // Keeps the look to return to. This has to happen before the first show(), or the payment line
    // would be taken for the resting one.
    void start() override {
        if (engine::UiText* t = hint.get()) resting_ = {t->text, t->color};
    }
    void show(int32_t paid) {
        engine::UiText* t = hint.get();
        if (!t) return;
        t->text = "+" + std::to_string(paid) + "金币";
        t->color = kPaidInk;
        // A second recycling within this time replaces the text and restarts the full 2.5 seconds;
        // resting_ is not touched, so the original hint still comes back.
        left_ = kSeconds;
    }
    // Unscaled: the run stands still while the bag is open.
    void update() override {
        if (left_ <= 0) return;
        left_ -= world().time().unscaledDeltaTime;
        // With 0.01 left and a frame of 0.016 the count falls to -0.006: the hint is put back in
        // this frame, and the first check stops later frames until show() runs again.
        if (left_ > 0) return;
        if (engine::UiText* t = hint.get()) t->text = resting_.first, t->color = resting_.second;
    }

private:
    std::pair<std::string, engine::Color> resting_;
    float left_ = 0;
};

// Five quality swatches, each showing what one piece of it pays; the chosen one is ringed.
void buildRecycling(engine::World& world, engine::GameObject& window, Control control,
                    engine::Ref<RecycleNote> note) {
    inkLabel(world, window, "recycletitle", fromTopLeft(kLeft, kRecycleTop + 10, 100, 32),
             "回收品质", 22, engine::UiText::Align::Left);
    // Five swatches run from 120 to 120 + 4 * 56 + 48 = 392, and the recycle button starts at 408;
    // a sixth would end at 448 and overlap it.
    constexpr float kSwatch = 48, kSwatchStep = 56, kSwatchLeft = kLeft + 104;
    // Made before the swatches, so it lies behind them and shows as a border 4 wide. It starts
    // round quality 0 without a call to the controller, so the two have to agree on the first
    // choice.
    engine::GameObject& ring =
        uiObject(world, window, "chosen",
                 fromTopLeft(kSwatchLeft - 4, kRecycleTop - 4, kSwatch + 8, kSwatch + 8));
    auto& ringImage = ring.add<engine::UiImage>();
    ringImage.sprite = "frame_gold";
    ringImage.sliced = true;
    engine::Ref<engine::UiRect> ringRect = ring.ref<engine::UiRect>();
    for (int q = 0; q < leaf::kQualityCount; ++q) {
        const float x = kSwatchLeft + kSwatchStep * static_cast<float>(q);
        engine::GameObject& swatch =
            textButton(world, window, "quality" + std::to_string(q),
                       fromTopLeft(x, kRecycleTop, kSwatch, kSwatch), "white",
                       std::to_string(leaf::recycleValue(q)), [control, ringRect, q, x] {
                           if (leaf::equipmentcontrol* c = control.get()) c->callbackequip(q);
                           // Here x is the swatch's left edge and the ring starts 4 further left:
                           // quality 2 at 232 puts the ring at 228.
                           if (engine::UiRect* r = ringRect.get()) r->x = x - 4;
                       });
        auto* image = swatch.get<engine::UiImage>();
        image->sliced = false;
        image->color = leaf::qualityColor(q);
        swatch.get<engine::UiText>()->size = 18;
    }
    textButton(world, window, "callbackequipsure",
               fromTopLeft(kLeft + kInner - 96, kRecycleTop, 96, 52), "button_green", "回收",
               [&world, control, note] {
                   leaf::equipmentcontrol* c = control.get();
                   leaf::RunRecord* run = leaf::findRunRecord(world).get();
                   if (!c || !run) return;
                   // The payment is read as the change in coins, so it covers whatever
                   // callbackequipsure() does to them: 1200 before and 1350 after shows +150. The
                   // 64-bit difference is clamped to the 32-bit value that show() takes.
                   const int64_t before = run->coins;
                   c->callbackequipsure();
                   if (RecycleNote* n = note.get()) n->show(engine::clamp32(run->coins - before));
               });
}

// The bag button of the battle screen. It is made before the page, so the open page covers it,
// while it stays above the shop and chest pages made earlier.
engine::UiButton& buildOpener(engine::World& world, engine::GameObject& canvas) {
    engine::GameObject& opener =
        uiObject(world, canvas, "equipmentbutton", fromTopLeft(452, 84, 76, 76));
    auto& frame = opener.add<engine::UiImage>();
    frame.sprite = "slot";
    frame.sliced = true;
    uiObject(world, opener, "icon", fromTopLeft(12, 4, 52, 52)).add<engine::UiImage>().sprite =
        "ui_bag";
    addText(uiObject(world, opener, "label", fromTopLeft(0, 54, 76, 20)), "装备", 16).color =
        kPaper;
    addChestGainMark(world, opener);
    // Returned without a click handler, since the page it opens does not exist yet;
    // buildWarehousePage adds the handler at its end.
    return opener.add<engine::UiButton>();
}

}  // namespace

std::string warehouseCardPath(int card) {
    // Cards count from 0, and the names have to match those buildGrid gives, or the path leads to
    // no card.
    return std::string(kWarehouseWindowPath) + "/grid/card" + std::to_string(card);
}

engine::GameObject& buildWarehousePage(engine::World& world, engine::GameObject& canvas) {
    engine::UiButton& opener = buildOpener(world, canvas);
    engine::GameObject& page = uiPage(world, canvas, "equipment");
    auto& control = page.add<leaf::equipmentcontrol>();
    // The reference `control` serves only while the page is built; the click handlers get this Ref
    // and test it on each click, so a click without a live controller skips the call.
    Control ref = page.ref<leaf::equipmentcontrol>();
    engine::GameObject& window = framePanel(world, page, "window", kWindow);
    inkLabel(world, window, "title", fromTopLeft(0, 16, kWindow.w, 44), "装备", 34).bold = true;
    engine::ObjectHandle pageHandle = page.handle();
    engine::addShortcuts(textButton(world, window, "close",
                                    fromTopLeft(kLeft + kInner - 90, 14, 90, 48), "button", "关闭",
                                    [pageHandle] {
                                        if (engine::GameObject* p = pageHandle.get())
                                            p->setActive(false);
                                    }),
                         {engine::Shortcut::Back});

    buildSlots(world, window, control);
    heroStatPanel(world, window, fromTopLeft(kLeft, kStatsTop, kInner, kStatsHeight));
    buildTabs(world, window, control, ref);
    buildGrid(world, window, control);
    buildPaging(world, window, control, ref);
    engine::UiText& hint = inkLabel(world, window, "hint", fromTopLeft(0, kHintTop, kWindow.w, 28),
                                    "按住卡片查看属性，双击穿戴", 18);
    auto& note = hint.gameObject().add<RecycleNote>();
    note.hint = hint.gameObject().ref<engine::UiText>();
    buildRecycling(world, window, ref, hint.gameObject().ref<RecycleNote>());
    buildTooltips(world, window, control);
    opener.onClick.push_back([pageHandle] {
        if (engine::GameObject* p = pageHandle.get()) p->setActive(true);
    });
    return page;
}

}  // namespace content
