// The warehouse page's tick, its list selector, paging, wearing and recycling.
#include "game/loot/equipmentcontrol.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/util/assign_changed.h"
#include "game/combat/playerFSM.h"
#include "game/data/ref_as.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"
#include "game/loot/equipping.h"
#include "game/loot/quality_line.h"
#include "game/loot/warehouse_lists.h"
#include "game/loot/weaponsinfoshow.h"

namespace leaf {

namespace {

// Runs the warehouse page: every tick it picks the list named by the selector, then redraws the
// worn slots and the current page of cards. The chosen list is held as a pointer, a count and a
// flag for the whole warehouse, and drawing, paging and wearing work from these. start must come
// first, because it resolves the parts of each card and panel that the redraw fills. Within a tick
// the list is chosen before the page count and the cards are worked out from it.
constexpr engine::Color kEmptyBox{0, 0, 0, 1};
constexpr engine::Color kPictureTint{0.99609375f, 0.99609375f, 0.99609375f, 1};

// Calls setActive only on a real change, since the redraw comes through here for every card each
// frame.
void setShown(engine::ObjectHandle h, bool shown) {
    if (engine::GameObject* o = h.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

// A card with a piece shows its picture in white and its frame in the piece's colour, and its
// panel the piece's texts. An empty card hides its picture, blackens its frame and blanks its
// panel, so that its tooltip has nothing stale to show.
void fill(const auto& card, const auto& panel, const Weaponsinfo* piece) {
    setShown(card.image, piece != nullptr);
    if (engine::UiImage* picture = card.picture.get(); picture && piece) {
        engine::assignChanged(picture->sprite, piece->icon);
        picture->color = kPictureTint;
    }
    if (engine::UiImage* box = card.box.get()) box->color = piece ? piece->color : kEmptyBox;
    // A shared empty string lets the conditionals below pick between two existing strings without
    // building a temporary each frame.
    static const std::string kNone;
    if (engine::UiImage* icon = panel.icon.get())
        engine::assignChanged(icon->sprite, piece ? piece->icon : kNone);
    if (engine::UiText* t = panel.name.get())
        engine::assignChanged(t->text, piece ? piece->itemName : kNone);
    if (engine::UiText* t = panel.info.get())
        engine::assignChanged(t->text, piece ? piece->iteminfo : kNone);
    showStats(piece ? piece->iteminfos : kNone, panel.shuxin.get(), panel.quality.get());
}

}  // namespace

equipmentcontrol::equipmentcontrol()
    : camera_(*this, scenepath::kRunControl), heroLink_(*this, scenepath::kHeroBody) {}

equipmentcontrol::~equipmentcontrol() = default;

void equipmentcontrol::start() {
    hoursnumber = 1;
    page = 1;
    if (engine::GameObject* cam = camera_.shown()) {
        game = cam->handle();
        run_ = refAs<RunRecord>(*cam);
    }
    if (heroLink_.shown()) hero_ = heroLink_.ref();

    const auto resolveCard = [this](engine::ObjectHandle card) {
        engine::Ref<engine::UiImage> picture =
            engine::linkChild<engine::UiImage>(*this, card.get(), scenepath::kCardImage);
        // The picture's owner is kept separately because fill hides that whole object when the
        // card is empty.
        return CardParts{
            picture.owner(), picture,
            engine::linkChild<engine::UiImage>(*this, card.get(), scenepath::kCardFrame)};
    };
    const auto resolvePanel = [this](engine::ObjectHandle panel) {
        return PanelParts{
            engine::linkChild<engine::UiImage>(*this, panel.get(), scenepath::kPanelIcon),
            engine::linkChild<engine::UiText>(*this, panel.get(), scenepath::kPanelName),
            engine::linkChild<engine::UiText>(*this, panel.get(), scenepath::kPanelInfo),
            engine::linkChild<engine::UiText>(*this, panel.get(), scenepath::kPanelStats),
            engine::linkChild<engine::UiText>(*this, panel.get(), scenepath::kPanelQuality)};
    };
    for (int32_t s = 0; s < kSlots; ++s) {
        slotCards_[s] = resolveCard(playerequipment[s]);
        slotPanels_[s] = resolvePanel(playerequipmentinfo[s]);
        if (engine::UiImage* box = slotCards_[s].box.get()) box->color = kEmptyBox;
    }
    engine::Ref<equipmentcontrol> self = gameObject().ref<equipmentcontrol>();
    for (int32_t a = 0; a < kPageCards; ++a) {
        cards_[a] = resolveCard(equipment[a]);
        panels_[a] = resolvePanel(equipmentinfoshow[a]);
        if (engine::GameObject* card = equipment[a].get()) {
            clickers_[a] = card->ref<weaponsinfoshow>();
            // A card that already has a controller keeps it; only unset ones are pointed at this
            // page.
            if (weaponsinfoshow* c = clickers_[a].get(); c && !c->control) c->control = self;
        }
    }
    // Gives the page a list before its first tick, provided the run's record is there.
    if (RunRecord* r = run()) show(r->CequipData.Warehouse, r->CequipData.itemsNumber, true);
}

// Keeps a pointer into the run's record but a copy of the count, so the call must be repeated
// after the inventory changes; the tick does that through chooseList.
void equipmentcontrol::show(std::vector<Weaponsinfo>& list, int32_t count, bool all) {
    temphouse = &list;
    tempitemnumber = count;
    isAll = all;
}

// Serves both the tick and a change of the selector. A change to the quality view sorts outright,
// while the tick leaves the order to sorted_. Text that matches no list name falls through to the
// whole warehouse, whose lists are repaired only in the tick.
void equipmentcontrol::chooseList(bool inTick) {
    RunRecord* r = run();
    if (!r) return;
    allequipData& inv = r->CequipData;
    const std::string_view text = listName ? std::string_view(listName->text) : "";
    if (text == kListByQuality) {
        if (!inTick) return QHouseSort();
        sorted_.keep(inv.Warehouse, inv.itemsNumber, world().time().frameCount);
        show(inv.Warehouse, inv.itemsNumber, true);
    } else if (text == kListWeapons) {
        show(inv.Weaphouse, inv.WeapitemsNumber, false);
    } else if (text == kListHelmets) {
        show(inv.Headhouse, inv.HeaditemsNumber, false);
    } else if (text == kListShields) {
        show(inv.Shieldshouse, inv.ShieldsitemsNumber, false);
    } else if (text == kListShoes) {
        show(inv.Shoeshouse, inv.ShoesitemsNumber, false);
    } else {
        if (inTick) repairLists(inv);
        show(inv.Warehouse, inv.itemsNumber, true);
    }
}

// Goes back to page 1 because the old page number may lie past the end of the newly chosen list.
void equipmentcontrol::equipment_change() {
    hoursnumber = 1;
    page = 1;
    chooseList(false);
}

// Sorts the warehouse itself and not a copy, so entry numbers taken before the call may point to
// other pieces afterwards.
void equipmentcontrol::QHouseSort() {
    RunRecord* r = run();
    if (!r) return;
    allequipData& inv = r->CequipData;
    qualitySort(inv.Warehouse, inv.itemsNumber);
    show(inv.Warehouse, inv.itemsNumber, true);
}

void equipmentcontrol::update() {
    chooseList(true);
    if (engine::UiText* label = pagenumber.get())
        engine::assignChanged(label->text, std::to_string(hoursnumber));
    // The + 1 leaves an empty list with one page, so page 1 exists for every list.
    maxhoursnumber = tempitemnumber / kPageCards + 1;
    showSlots();
    showCards();
    for (const engine::Ref<weaponsinfoshow>& c : clickers_)
        if (weaponsinfoshow* card = c.get()) card->page = hoursnumber;
}

void equipmentcontrol::showSlots() {
    RunRecord* r = run();
    if (!r) return;
    playerweapons& worn = r->CequipData.playerWea;
    // The order here must match playerequipment and playerequipmentinfo, because slot s is drawn
    // on card s and panel s.
    const std::array<const std::optional<Weaponsinfo>*, kSlots> slots{
        &worn.weapons, &worn.helmets, &worn.shields, &worn.shose, &worn.neck, &worn.cuff};
    for (int32_t s = 0; s < kSlots; ++s) {
        const std::optional<Weaponsinfo>& slot = *slots[s];
        fill(slotCards_[s], slotPanels_[s], slot ? &*slot : nullptr);
    }
}

void equipmentcontrol::showCards() {
    const int32_t first = (hoursnumber - 1) * kPageCards;
    // Takes the smaller of the stored count and the real size, so a count that runs ahead of the
    // vector cannot lead to a read past its end.
    const int32_t count =
        temphouse ? std::min<int32_t>(tempitemnumber, static_cast<int32_t>(temphouse->size())) : 0;
    // When the page starts beyond the last entry the difference is negative and becomes 0, which
    // leaves all cards blank and the list unread.
    pageitemnumber = std::clamp(count - first, 0, kPageCards);
    for (int32_t a = 0; a < kPageCards; ++a) {
        const Weaponsinfo* piece =
            a < pageitemnumber ? &(*temphouse)[static_cast<size_t>(first + a)] : nullptr;
        fill(cards_[a], panels_[a], piece);
    }
    itemnumber = pageitemnumber;
}

// Wraps from the last page to page 1, using the page count from the latest tick.
void equipmentcontrol::housrnumberAdd() {
    hoursnumber = hoursnumber + 1 > maxhoursnumber ? 1 : hoursnumber + 1;
}

// Page 1 wraps back to the last page.
void equipmentcontrol::housrnumberReduction() {
    hoursnumber = hoursnumber == 1 ? maxhoursnumber : hoursnumber - 1;
}

// Recycling can remove entries anywhere in the warehouse, so the sorted view is told about the
// change.
void equipmentcontrol::callbackequipsure() {
    RunRecord* r = run();
    if (!r) return;
    recycleQuality(r->CequipData, callbackLv, r->coins);
    sorted_.changed();
}

// The negative check has to come before the cast to size_t, which would turn -1 into a huge index.
// Count and size are both tested because they are kept separately.
bool equipmentcontrol::showsEntry(int32_t entry) const {
    return temphouse && entry >= 0 && entry < tempitemnumber &&
           static_cast<size_t>(entry) < temphouse->size();
}

bool equipmentcontrol::wear(int32_t entry) {
    RunRecord* r = run();
    playerFSM* hero = hero_.get();
    // The record is tested first because temphouse, which showsEntry reads, points into its lists.
    if (!r || !hero || !showsEntry(entry)) return false;
    // The count goes in by address, so equipShown can update the page's copy along with the list.
    const bool worn = equipShown(r->CequipData, hero->parameter, talentsOf(*r),
                                 {temphouse, &tempitemnumber, isAll}, entry);
    // A swap keeps the count, so the sorted view is told that its order may be off.
    if (worn) sorted_.changed();
    return worn;
}

}  // namespace leaf
