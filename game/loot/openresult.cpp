// Paging through the results list and drawing one page of it.
#include "game/loot/openresult.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/data/run_record.h"
#include "game/loot/result_cards.h"
#include "game/loot/result_list.h"

namespace leaf {

void openresult::start() {
    countPages();
}

void openresult::update() {
    redraw();
}

bool openresult::message(std::string_view name) {
    if (name == "addpage") return addpage(), true;
    if (name == "scrpage") return scrpage(), true;
    return false;
}

void openresult::countPages() {
    const RunRecord* r = run();
    maxpage = resultPages(r ? r->weaponsNumber : 0);
}

// Both directions wrap around. With no results there is a single empty page, so the page
// never leaves 1..max(maxpage, 1).
void openresult::addpage() {
    countPages();
    page = page < maxpage ? page + 1 : 1;
}

void openresult::scrpage() {
    countPages();
    page = page <= 1 ? std::max(maxpage, 1) : page - 1;
}

// Every page but the last is full; the last shows what is left of the list. A card without a
// result is hidden with its panel, and an empty list shows no cards at all.
void openresult::redraw() {
    countPages();
    page = std::clamp(page, 1, std::max(maxpage, 1));
    if (engine::UiText* label = number.get()) label->text = std::to_string(page);
    if (engine::UiText* label = pagecount.get())
        label->text = "共" + std::to_string(maxpage) + "页";
    const RunRecord* r = run();
    const int32_t listed =
        r ? std::min<int32_t>(r->weaponsNumber, static_cast<int32_t>(r->windsshowinfos.size())) : 0;
    const int32_t first = (page - 1) * kResultsPerPage;
    for (size_t i = 0; i < windsshowinfo.size(); ++i) {
        const int32_t k = first + static_cast<int32_t>(i);
        engine::GameObject* card = windsshowinfo[i].get();
        engine::ObjectHandle panel = i < windsinfo.size() ? windsinfo[i] : engine::ObjectHandle{};
        if (k >= listed) {
            setShown(windsshowinfo[i], false);
            setShown(panel, false);
            continue;
        }
        const Weaponsinfo& result = r->windsshowinfos[static_cast<size_t>(k)];
        if (engine::GameObject* p = panel.get()) fillInfoPanel(*p, result);
        if (card) {
            fillCard(*card, result);
            setShown(windsshowinfo[i], true);
        }
    }
}

}  // namespace leaf
