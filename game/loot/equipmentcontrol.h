// The warehouse page's controller: which list is shown and its page, the six worn slots and the
// fifteen cards of a page, wearing a piece from the list, and recycling one quality for coins.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/data/Weaponsinfo.h"
#include "game/loot/warehouse_sort.h"
#include "game/run/fresh_run_page.h"

namespace leaf {

struct RunRecord;
class playerFSM;
class weaponsinfoshow;

// The list selector's texts; any other text shows the whole list as it stands.
inline constexpr const char* kListByQuality = "按品质排序";
inline constexpr const char* kListWeapons = "武器";
inline constexpr const char* kListHelmets = "头部";
inline constexpr const char* kListShields = "盾牌";
inline constexpr const char* kListShoes = "鞋子";

class equipmentcontrol : public engine::Behaviour, public FreshRunPage {
public:
    static constexpr int32_t kPageCards = 15;
    static constexpr int32_t kSlots = 6;

    int32_t callbackLv = 0;  // the quality chosen for recycling
    engine::Ref<engine::UiText> listName;
    engine::Ref<engine::UiText> pagenumber;
    int32_t page = 1;
    std::vector<Weaponsinfo>* temphouse = nullptr;  // the inventory's own list, never a copy
    int32_t tempitemnumber = 0;
    // Weapon, helmet, shield, shoes, necklace, cufflink; cards have "Image" and "box", info
    // panels "icon", "name(text)", "info" and "shuxin".
    std::array<engine::ObjectHandle, kSlots> playerequipment;
    std::array<engine::ObjectHandle, kSlots> playerequipmentinfo;
    std::array<engine::ObjectHandle, kPageCards> equipment;
    std::array<engine::ObjectHandle, kPageCards> equipmentinfoshow;
    bool isAll = true;
    int32_t hoursnumber = 1;
    engine::ObjectHandle game;
    int32_t itemnumber = 0;
    int32_t maxhoursnumber = 1;
    int32_t pageitemnumber = 0;

    equipmentcontrol();
    ~equipmentcontrol() override;
    void start() override;
    void update() override;

    void equipment_change();
    void QHouseSort();
    void housrnumberAdd();
    void housrnumberReduction();
    void callbackequip(int32_t lv) { callbackLv = lv; }
    void callbackequipsure();

    // Whether `entry` is a filled entry of the list shown.
    bool showsEntry(int32_t entry) const;
    // Wears entry `entry` of the list shown on the hero; false when nothing was worn.
    bool wear(int32_t entry);

    // No grid card is filled yet.
    void clearForFreshRun() override { itemnumber = 0; }

private:
    struct CardParts {
        engine::ObjectHandle image;
        engine::Ref<engine::UiImage> picture, box;
    };
    struct PanelParts {
        engine::Ref<engine::UiImage> icon;
        engine::Ref<engine::UiText> name, info, shuxin, quality;
    };

    RunRecord* run() const { return run_.get(); }
    // Points the page at the list `listName` names; `inTick` keeps the sorted list sorted and
    // repairs the whole list, as the tick does.
    void chooseList(bool inTick);
    void show(std::vector<Weaponsinfo>& list, int32_t count, bool all);
    void showSlots();
    void showCards();

    engine::Ref<RunRecord> run_;
    engine::Ref<playerFSM> hero_;
    engine::SceneLink<> camera_;
    engine::SceneLink<playerFSM> heroLink_;
    std::array<CardParts, kSlots> slotCards_;
    std::array<PanelParts, kSlots> slotPanels_;
    std::array<CardParts, kPageCards> cards_;
    std::array<PanelParts, kPageCards> panels_;
    std::array<engine::Ref<weaponsinfoshow>, kPageCards> clickers_;
    QualitySortKeeper sorted_;
};

}  // namespace leaf
