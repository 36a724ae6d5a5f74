// Showing the results of a batch on the chest page and in the results window, and closing them.
#include <algorithm>

#include "engine/core/game_object.h"
#include "game/data/run_record.h"
#include "game/loot/boxcontrol.h"
#include "game/loot/openresult.h"
#include "game/loot/result_cards.h"

namespace leaf {

// The page's cards show the batch just opened, from weapitem; results of earlier batches that
// were not closed yet stay listed in the window ahead of it. A card left over from a larger
// earlier batch is hidden, and the first card's panel comes up so the player sees a piece's
// stats without pointing at it first.
void boxcontrol::ShowOpenResult() {
    const int32_t n = std::clamp(batchSize_, 0, kResultCards);
    for (size_t i = 0; i < weapons.size(); ++i) {
        const bool used = static_cast<int32_t>(i) < n && i < weapitem.size();
        if (used) {
            if (i < windsshowinfo.size())
                if (engine::GameObject* panel = windsshowinfo[i].get())
                    fillInfoPanel(*panel, weapitem[i]);
            if (engine::GameObject* card = weapons[i].get()) fillCard(*card, weapitem[i]);
        }
        setShown(weapons[i], used);
    }
    showOnlyPanel(windsshowinfo, n > 0 ? 0 : -1);
    if (engine::GameObject* window = openresult.get()) {
        if (auto* pages = window->get<leaf::openresult>()) {
            pages->page = 1;
            showOnlyPanel(pages->windsinfo, -1);
            pages->redraw();
        }
        window->setActive(true);
    }
    setControlsShown(true, true);
    gameObject().setActive(false);
}

// Closing also puts the window and the tip away and brings the chest back, ready for the next
// batch.
void boxcontrol::CloseOpenResult() {
    for (engine::ObjectHandle card : weapons) setShown(card, false);
    showOnlyPanel(windsshowinfo, -1);
    if (engine::UiText* t = tip.get()) t->gameObject().setActive(false);
    if (RunRecord* r = run()) r->weaponsNumber = 0;
    batchSize_ = 0;
    setControlsShown(true, false);
    setShown(openresult, false);
    gameObject().setActive(true);
}

}  // namespace leaf
