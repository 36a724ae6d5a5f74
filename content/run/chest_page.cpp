// Laying out the chest page and wiring its controller.
#include "content/run/chest_page.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/run/results_page.h"
#include "content/run/run_ui.h"
#include "content/widgets/result_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/shortcut.h"
#include "game/combat/playerFSM.h"
#include "game/loot/boxcontrol.h"
#include "game/loot/chestcontrol.h"
#include "game/loot/quality.h"

namespace content {

namespace {

constexpr Place kChestPanel = kChestWindow;
// The batch just opened runs above the panel, clear of the settings button and the coins at the
// top and left of the bag button, so it stays in sight over the results window too. The tip
// line sits in the panel, between its toggles and its close button.
constexpr float kStripCard = 40, kStripStep = 42;
constexpr Place kStrip{
    24, kChestPanel.y - kStripCard - 12, 9 * kStripStep + kStripCard, kStripCard, 0, 0, 0, 0};
constexpr Place kTip{kChestPanel.x, kChestPanel.y + 586, kChestPanel.w, 30, 0, 0, 0, 0};
const Place kClose = fromTopLeft(150, 640, 200, 70);
constexpr engine::Color kTipColor{1, 0.62f, 0.5f, 1};
constexpr float kChestPixelsPerUnit = 12;  // the 20-pixel chest drawn 160 canvas units wide
constexpr float kOpeningSeconds = 0.8f;

// The chest bursts open, and the end of its clip hands over to the results.
const engine::AnimatorController& chestOpening() {
    static const engine::AnimatorController controller = [] {
        engine::AnimatorController c;
        c.name = "chest";
        c.defaultState = "idle";
        c.states["idle"] = {"idle", 1, true, {"chest_wood"}, {}};
        c.states["open"] = {"open",
                            kOpeningSeconds,
                            false,
                            {"chest_wood", "chest_gold", "chest_gold"},
                            {{1, "showresult"}}};
        c.transitions.push_back({"*", "open", "open", "", 0, std::nullopt});
        c.transitions.push_back({"open", "idle", "", "", 0, 1.0f});
        return c;
    }();
    return controller;
}

void buildChest(engine::World& world, engine::GameObject& panel, leaf::boxcontrol& chests) {
    engine::GameObject& chest = uiObject(world, panel, "box", fromTopLeft(170, 92, 160, 150));
    auto& sprite = chest.add<engine::SpriteRenderer>();
    sprite.sprite = "chest_wood";
    sprite.pixelsPerUnit = kChestPixelsPerUnit;
    chest.add<engine::Animator>().controller = &chestOpening();
    chest.add<leaf::chestcontrol>().box = panel.handle();
    chests.box = chest.handle();
}

// The quality colours darkened a little, to read as ink on the cream panel.
engine::Color toggleInk(int quality) {
    engine::Color c = leaf::kQualityColors[static_cast<size_t>(quality)];
    return {c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, 1};
}

// The five conversion toggles, one per quality: a piece of a ticked quality is paid out in
// coins as soon as it is rolled.
engine::GameObject& buildToggles(engine::World& world, engine::GameObject& panel,
                                 leaf::boxcontrol& chests) {
    engine::GameObject& group =
        uiObject(world, panel, "toggles", fromTopLeft(0, 420, kChestPanel.w, 150));
    inkLabel(world, group, "title", fromTopLeft(0, 0, kChestPanel.w, 36), "自动转换为金币", 26)
        .bold = true;
    const std::array<engine::Ref<engine::UiToggle>*, 5> fields{
        &chests.toggle1, &chests.toggle2, &chests.toggle3, &chests.toggle4, &chests.toggle5};
    for (int q = 0; q < leaf::kQualityCount; ++q) {
        engine::GameObject& t = uiObject(world, group, "toggle" + std::to_string(q + 1),
                                         fromTopLeft(14 + static_cast<float>(q) * 96, 48, 88, 48));
        t.add<engine::UiToggle>();
        engine::UiText& text = addText(t, leaf::qualityName(q), 24, engine::UiText::Align::Right);
        text.color = toggleInk(q);
        text.bold = true;
        *fields[static_cast<size_t>(q)] = t.ref<engine::UiToggle>();
    }
    inkLabel(world, group, "hint", fromTopLeft(0, 104, kChestPanel.w, 30),
             "勾选的品质开出后直接换成金币", 19);
    return group;
}

// The page's own cards: the batch just opened, across the top of the page.
std::vector<engine::ObjectHandle> buildStrip(engine::World& world, engine::GameObject& page) {
    engine::GameObject& strip = uiObject(world, page, "weapons", kStrip);
    std::vector<engine::ObjectHandle> cards;
    for (int i = 0; i < leaf::kResultCards; ++i)
        cards.push_back(
            resultCard(world, strip, "card" + std::to_string(i),
                       fromTopLeft(static_cast<float>(i) * kStripStep, 0, kStripCard, kStripCard))
                .handle());
    return cards;
}

std::vector<engine::ObjectHandle> buildStripPanels(engine::World& world, engine::GameObject& page) {
    engine::GameObject& group = uiObject(world, page, "windsshowinfo", kInfoPanelSpot);
    std::vector<engine::ObjectHandle> panels;
    for (int i = 0; i < leaf::kResultCards; ++i)
        panels.push_back(infoPanel(world, group, "info" + std::to_string(i),
                                   fromTopLeft(0, 0, kInfoPanelSpot.w, kInfoPanelSpot.h))
                             .handle());
    return panels;
}

void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get()) o->setActive(shown);
}

// The shop shows both chest buttons when the hero meets it. The first opens this page from the
// shop page; the second is this page's own close button, so it only shows with the page.
void takeOverShopButtons(const RunUi& ui, engine::GameObject& panel, leaf::boxcontrol& chests) {
    engine::ObjectHandle page = ui.boxpage;
    engine::Ref<leaf::boxcontrol> control = panel.ref<leaf::boxcontrol>();
    if (engine::GameObject* close = ui.openboxcloseButton.get()) {
        close->setParent(&panel);
        place(*close, kClose);
        dressButton(*close, "button", "关闭", [page] { setShown(page, false); });
        engine::addShortcuts(*close, {engine::Shortcut::Back});
        close->setActive(true);
        chests.opencloseButton = close->handle();
    }
    if (engine::GameObject* open = ui.openboxButton.get()) {
        if (engine::GameObject* holder = open->parent()) holder->setActive(true);
        place(*open, {0, 0, 120, 120});
        auto* button = open->get<engine::UiButton>();
        if (!button) button = &open->add<engine::UiButton>();
        button->onClick.push_back([page, control] {
            setShown(page, true);
            if (auto* c = control.get()) c->openboxpage();
        });
        auto& caption =
            addText(uiObject(open->world(), *open, "caption", {0, 120, 200, 34}), "开启宝箱", 26);
        caption.color = kGold;
        caption.bold = true;
    }
}

}  // namespace

void buildChestPage(engine::World& world, const RunUi& ui) {
    engine::GameObject* page = ui.boxpage.get();
    if (!page) return;

    engine::GameObject& panel = framePanel(world, *page, "boxcontrol", kChestPanel);
    // A click on the panel between its buttons stays on the panel.
    panel.get<engine::UiRect>()->blocksPointer = true;
    auto& chests = panel.add<leaf::boxcontrol>();
    engine::Ref<leaf::boxcontrol> control = panel.ref<leaf::boxcontrol>();
    inkLabel(world, panel, "title", fromTopLeft(0, 24, kChestPanel.w, 48), "开启宝箱", 36).bold =
        true;
    buildChest(world, panel, chests);

    engine::UiText& count =
        inkLabel(world, panel, "boxnumber", fromTopLeft(0, 252, kChestPanel.w, 40), "拥有:0", 30);
    if (auto* hero = world.findComponent<leaf::playerFSM>("3/UnitRoot"))
        hero->boxnumber = count.gameObject().ref<engine::UiText>();

    chests.openButton = textButton(world, panel, "openButton", fromTopLeft(30, 312, 210, 76),
                                   "button_green", "开启10个",
                                   [control] {
                                       if (auto* c = control.get()) c->openbox();
                                   })
                            .handle();
    if (engine::GameObject* open = chests.openButton.get())
        engine::addShortcuts(*open, {engine::Shortcut::Main});
    chests.openMoreButton = textButton(world, panel, "openMoreButton",
                                       fromTopLeft(260, 312, 210, 76), "button_green", "开启100个",
                                       [control] {
                                           if (auto* c = control.get()) c->openmorebox();
                                       })
                                .handle();
    chests.Buttons.push_back(buildToggles(world, panel, chests).handle());
    takeOverShopButtons(ui, panel, chests);

    std::vector<engine::ObjectHandle> stripCards = buildStrip(world, *page);
    ResultsPage results = buildResultsPage(world, *page, [control] {
        if (auto* c = control.get()) c->CloseOpenResult();
    });
    // After the window, so that a card of the page brings its panel up over the window.
    std::vector<engine::ObjectHandle> stripPanels = buildStripPanels(world, *page);
    std::vector<engine::ObjectHandle> everyPanel = stripPanels;
    everyPanel.insert(everyPanel.end(), results.panels.begin(), results.panels.end());
    linkCardsToPanels(stripCards, stripPanels, everyPanel);
    linkCardsToPanels(results.cards, results.panels, everyPanel);
    chests.weapons = stripCards;
    chests.windsshowinfo = stripPanels;
    chests.openresult = results.window;

    engine::UiText& tip = inkLabel(world, *page, "tip", kTip, "", 20);
    tip.color = kTipColor;
    tip.gameObject().setActive(false);
    chests.tip = tip.gameObject().ref<engine::UiText>();
}

}  // namespace content
