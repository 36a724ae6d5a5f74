// Run talents: one talent's name and description (Item) and their table (ItemManager).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace leaf {

struct Item {
    uint32_t itemId = 0;
    std::string itemName;
    std::string itemPrice;  // the description shown on the draw page, whatever the name says

    bool operator==(const Item&) const = default;
};

struct ItemManager {
    std::vector<Item> dataArray;

    bool operator==(const ItemManager&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<Item>) {
    using T = Item;
    return engine::json::fields(LEAFROAD_FIELD(T, itemId), LEAFROAD_FIELD(T, itemName),
                                LEAFROAD_FIELD(T, itemPrice));
}

constexpr auto jsonFields(engine::json::Tag<ItemManager>) {
    return engine::json::fields(LEAFROAD_FIELD(ItemManager, dataArray));
}

}  // namespace leaf
