// Laying out the results window.
#include "content/run/results_page.h"

#include <string>

#include "content/widgets/result_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/loot/openresult.h"
#include "game/loot/result_list.h"

namespace content {

namespace {

// Builds the results window, fills it with one card and one info panel per result slot, and gives
// both lists of handles to the pager component on the window. The page buttons call that pager,
// and the close button runs the callback passed in. The same handles go back to the caller, and
// the window stays hidden until something activates it.
constexpr Place kWindow = kChestWindow;
constexpr float kCard = 84, kCardStep = 94, kCardsLeft = 18, kCardsTop = 76;
constexpr int kCardsPerRow = 5;

}  // namespace

ResultsPage buildResultsPage(engine::World& world, engine::GameObject& page,
                             std::function<void()> close) {
    ResultsPage out;
    engine::GameObject& window = framePanel(world, page, "openresult", kWindow);
    out.window = window.handle();
    // Over the chest panel's buttons, which must not take a click through the window.
    window.get<engine::UiRect>()->blocksPointer = true;
    inkLabel(world, window, "title", fromTopLeft(0, 20, kWindow.w, 44), "开启结果", 34).bold = true;

    engine::GameObject& cards =
        uiObject(world, window, "windsshowinfo", fromTopLeft(0, 0, kWindow.w, 260));
    for (int i = 0; i < leaf::kResultsPerPage; ++i) {
        // The remainder picks the column and the quotient the row: card 7 is column 2 of row 1, at
        // x 18 + 2 * 94 = 206 and y 76 + 94 = 170. Five cards end at 18 + 4 * 94 + 84 = 478,
        // inside the window's width of 500.
        const float x = kCardsLeft + static_cast<float>(i % kCardsPerRow) * kCardStep;
        const float y = kCardsTop + static_cast<float>(i / kCardsPerRow) * kCardStep;
        out.cards.push_back(
            resultCard(world, cards, "card" + std::to_string(i), fromTopLeft(x, y, kCard, kCard))
                .handle());
    }
    // The spot is given on the canvas but children are placed from the window's corner, so the
    // corner is subtracted: 40 - 20 = 20 across and 446 - 176 = 270 down, just under the card
    // area, which ends at 260.
    engine::GameObject& panels =
        uiObject(world, window, "windsinfo",
                 fromTopLeft(kInfoPanelSpot.x - kWindow.x, kInfoPanelSpot.y - kWindow.y,
                             kInfoPanelSpot.w, kInfoPanelSpot.h));
    // All these panels lie on the same place, so two shown together would overlap.
    for (int i = 0; i < leaf::kResultsPerPage; ++i)
        out.panels.push_back(infoPanel(world, panels, "info" + std::to_string(i),
                                       fromTopLeft(0, 0, kInfoPanelSpot.w, kInfoPanelSpot.h))
                                 .handle());

    auto& pages = window.add<leaf::openresult>();
    pages.windsshowinfo = out.cards;
    pages.windsinfo = out.panels;
    pages.number = inkLabel(world, window, "number", fromTopLeft(170, 580, 160, 40), "1", 32)
                       .gameObject()
                       .ref<engine::UiText>();
    pages.pagecount = inkLabel(world, window, "pagecount", fromTopLeft(170, 620, 160, 28), "", 20)
                          .gameObject()
                          .ref<engine::UiText>();
    // The buttons keep a reference and look the pager up at each click, so a click does nothing if
    // it is gone.
    engine::Ref<leaf::openresult> pager = window.ref<leaf::openresult>();
    textButton(world, window, "scrpage", fromTopLeft(40, 584, 120, 64), "button", "上一页",
               [pager] {
                   if (auto* p = pager.get()) p->scrpage();
               });
    textButton(world, window, "addpage", fromTopLeft(340, 584, 120, 64), "button", "下一页",
               [pager] {
                   if (auto* p = pager.get()) p->addpage();
               });
    engine::addShortcuts(textButton(world, window, "close", fromTopLeft(150, 662, 200, 66),
                                    "button_green", "确定", std::move(close)),
                         {engine::Shortcut::Main, engine::Shortcut::Back});
    window.setActive(false);
    return out;
}

}  // namespace content
