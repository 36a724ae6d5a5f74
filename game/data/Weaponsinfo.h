// Rolled equipment: one piece (Weaponsinfo), the six worn slots (playerweapons) and the run's
// whole inventory (allequipData) with the capacities of its arrays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/fields.h"
#include "engine/util/math.h"
#include "game/data/equipment_kinds.h"

namespace leaf {

// Inventory capacities: every piece gained, the pieces of one kind, and one results page.
inline constexpr int32_t kWarehouseCapacity = 2000;
inline constexpr int32_t kKindHouseCapacity = 500;
inline constexpr int32_t kShowInfosCapacity = 100;

struct Weaponsinfo {
    int32_t attack = 0;
    std::string itemName;
    std::string iteminfo;
    std::string iteminfos;
    uint32_t lv = 0;
    int32_t Quality = 0;
    std::string icon;  // sprite name
    engine::Color color;
    uint32_t miss = 0;
    uint32_t vampire = 0;
    uint32_t Defensive = 0;
    float damageFree = 0;
    uint32_t mDefensive = 0;
    uint32_t attackspeed = 0;
    int32_t addblood = 0;
    int32_t behurt = 0;
    int32_t bowattack = 0;
    int32_t reply = 0;
    int32_t killReply = 0;
    int32_t execution = 0;
    Weaponstype type = Weaponstype::Weapons;
    // These two members share their type's name, so the type is spelled with its namespace.
    ::leaf::Wtype Wtype = ::leaf::Wtype::Sword;
    Headtype Htype = Headtype::AntiInjury;
    ::leaf::Dtype Dtype = ::leaf::Dtype::AntiInjury;

    bool operator==(const Weaponsinfo&) const = default;
};

// A slot without a piece is empty and stored as null.
struct playerweapons {
    std::optional<Weaponsinfo> weapons;
    std::optional<Weaponsinfo> shields;
    std::optional<Weaponsinfo> helmets;
    std::optional<Weaponsinfo> shose;
    std::optional<Weaponsinfo> neck;
    std::optional<Weaponsinfo> cuff;

    bool operator==(const playerweapons&) const = default;
};

// The arrays are filled from index 0; each counter is the index of the next free entry.
struct allequipData {
    playerweapons playerWea;
    std::vector<Weaponsinfo> Warehouse;
    std::vector<Weaponsinfo> Weaphouse;
    std::vector<Weaponsinfo> Headhouse;
    std::vector<Weaponsinfo> Shieldshouse;
    std::vector<Weaponsinfo> Shoeshouse;
    std::vector<Weaponsinfo> Neckhouse;
    std::vector<Weaponsinfo> Cuffhouse;
    int32_t itemsNumber = 0;
    int32_t WeapitemsNumber = 0;
    int32_t HeaditemsNumber = 0;
    int32_t ShieldsitemsNumber = 0;
    int32_t ShoesitemsNumber = 0;
    int32_t NeckitemNumber = 0;
    int32_t CuffitemNumber = 0;

    bool operator==(const allequipData&) const = default;
};

// A new run's inventory: every array at its capacity, nothing filled, nothing worn.
inline allequipData makeEquipData() {
    allequipData d;
    d.Warehouse.resize(kWarehouseCapacity);
    for (auto* house :
         {&d.Weaphouse, &d.Headhouse, &d.Shieldshouse, &d.Shoeshouse, &d.Neckhouse, &d.Cuffhouse})
        house->resize(kKindHouseCapacity);
    return d;
}

constexpr auto jsonFields(engine::json::Tag<Weaponsinfo>) {
    using T = Weaponsinfo;
    return engine::json::fields(
        LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, itemName), LEAFROAD_FIELD(T, iteminfo),
        LEAFROAD_FIELD(T, iteminfos), LEAFROAD_FIELD(T, lv), LEAFROAD_FIELD(T, Quality),
        LEAFROAD_FIELD(T, icon), LEAFROAD_FIELD(T, color), LEAFROAD_FIELD(T, miss),
        LEAFROAD_FIELD(T, vampire), LEAFROAD_FIELD(T, Defensive), LEAFROAD_FIELD(T, damageFree),
        LEAFROAD_FIELD(T, mDefensive), LEAFROAD_FIELD(T, attackspeed), LEAFROAD_FIELD(T, addblood),
        LEAFROAD_FIELD(T, behurt), LEAFROAD_FIELD(T, bowattack), LEAFROAD_FIELD(T, reply),
        LEAFROAD_FIELD(T, killReply), LEAFROAD_FIELD(T, execution), LEAFROAD_FIELD(T, type),
        LEAFROAD_FIELD(T, Wtype), LEAFROAD_FIELD(T, Htype), LEAFROAD_FIELD(T, Dtype));
}

constexpr auto jsonFields(engine::json::Tag<playerweapons>) {
    using T = playerweapons;
    return engine::json::fields(LEAFROAD_FIELD(T, weapons), LEAFROAD_FIELD(T, shields),
                                LEAFROAD_FIELD(T, helmets), LEAFROAD_FIELD(T, shose),
                                LEAFROAD_FIELD(T, neck), LEAFROAD_FIELD(T, cuff));
}

constexpr auto jsonFields(engine::json::Tag<allequipData>) {
    using T = allequipData;
    return engine::json::fields(
        LEAFROAD_FIELD(T, playerWea), LEAFROAD_FIELD(T, Warehouse), LEAFROAD_FIELD(T, Weaphouse),
        LEAFROAD_FIELD(T, Headhouse), LEAFROAD_FIELD(T, Shieldshouse),
        LEAFROAD_FIELD(T, Shoeshouse), LEAFROAD_FIELD(T, Neckhouse), LEAFROAD_FIELD(T, Cuffhouse),
        LEAFROAD_FIELD(T, itemsNumber), LEAFROAD_FIELD(T, WeapitemsNumber),
        LEAFROAD_FIELD(T, HeaditemsNumber), LEAFROAD_FIELD(T, ShieldsitemsNumber),
        LEAFROAD_FIELD(T, ShoesitemsNumber), LEAFROAD_FIELD(T, NeckitemNumber),
        LEAFROAD_FIELD(T, CuffitemNumber));
}

}  // namespace leaf
