// Enemy templates: one enemy kind (EmptyItem) and the table the waves draw from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace leaf {

struct EmptyItem {
    std::string itemname;
    std::string type;
    uint32_t miss = 0;
    uint32_t life = 0;
    uint32_t attack = 0;
    uint32_t uplife = 0;
    uint32_t upattack = 0;
    std::string emptyobject;  // name of the enemy's object template, resolved by content

    bool operator==(const EmptyItem&) const = default;
};

struct emptyitemmanager {
    std::vector<EmptyItem> dataArray;

    bool operator==(const emptyitemmanager&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<EmptyItem>) {
    using T = EmptyItem;
    return engine::json::fields(LEAFROAD_FIELD(T, itemname), LEAFROAD_FIELD(T, type),
                                LEAFROAD_FIELD(T, miss), LEAFROAD_FIELD(T, life),
                                LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, uplife),
                                LEAFROAD_FIELD(T, upattack), LEAFROAD_FIELD(T, emptyobject));
}

constexpr auto jsonFields(engine::json::Tag<emptyitemmanager>) {
    return engine::json::fields(LEAFROAD_FIELD(emptyitemmanager, dataArray));
}

}  // namespace leaf
