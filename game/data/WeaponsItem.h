// The equipment template table: the designers' rows that chest rolls and boss rewards copy from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "game/data/equipment_kinds.h"

namespace leaf {

// Rows are plain values, read through the jsonFields overloads below and handed out by the loaders
// in data_assets.cpp as a shared const table. A row has a property field for each kind of piece,
// and `type` says which kind the row is. A row's position matters as well as its content: rows 21
// to 25 are taken by number, so inserting a row above them shifts their roles.
struct WeaponsItem {
    uint32_t itemId = 0;
    std::string itemName;
    std::string iteminfo;
    std::string icon;  // sprite name
    Weaponstype type = Weaponstype::Weapons;
    Wtype wtype = Wtype::Sword;
    Headtype Htype = Headtype::AntiInjury;
    Dtype dtype = Dtype::AntiInjury;
    Stype stype = Stype::AntiInjury;
    Necktype necktype = Necktype::AntiInjury;
    Cufftype cufftype = Cufftype::AntiInjury;

    bool operator==(const WeaponsItem&) const = default;
};

struct WeaponsItemManager {
    std::vector<WeaponsItem> dataArray;

    bool operator==(const WeaponsItemManager&) const = default;
};

// Lists all eleven members by hand. A new member joins operator== by itself but reaches the JSON
// only once it is added here.
constexpr auto jsonFields(engine::json::Tag<WeaponsItem>) {
    using T = WeaponsItem;
    return engine::json::fields(
        LEAFROAD_FIELD(T, itemId), LEAFROAD_FIELD(T, itemName), LEAFROAD_FIELD(T, iteminfo),
        LEAFROAD_FIELD(T, icon), LEAFROAD_FIELD(T, type), LEAFROAD_FIELD(T, wtype),
        LEAFROAD_FIELD(T, Htype), LEAFROAD_FIELD(T, dtype), LEAFROAD_FIELD(T, stype),
        LEAFROAD_FIELD(T, necktype), LEAFROAD_FIELD(T, cufftype));
}

constexpr auto jsonFields(engine::json::Tag<WeaponsItemManager>) {
    return engine::json::fields(LEAFROAD_FIELD(WeaponsItemManager, dataArray));
}

}  // namespace leaf
