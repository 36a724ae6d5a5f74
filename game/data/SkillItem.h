// In-run skills: one skill of the hero's list (SkillItem) and the catalogue table of all of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/fields.h"

namespace leaf {

struct SkillItem {
    uint32_t itemId = 0;  // selects the skill's effect
    std::string itemName;
    std::string iteminfo;
    std::string itempicture;  // sprite name
    int32_t skillLV = 0;      // times taken this run; 0 = not owned

    bool operator==(const SkillItem&) const = default;
};

struct shopitemManager {
    std::vector<SkillItem> dataArray;

    bool operator==(const shopitemManager&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<SkillItem>) {
    using T = SkillItem;
    return engine::json::fields(LEAFROAD_FIELD(T, itemId), LEAFROAD_FIELD(T, itemName),
                                LEAFROAD_FIELD(T, iteminfo), LEAFROAD_FIELD(T, itempicture),
                                LEAFROAD_FIELD(T, skillLV));
}

constexpr auto jsonFields(engine::json::Tag<shopitemManager>) {
    return engine::json::fields(LEAFROAD_FIELD(shopitemManager, dataArray));
}

}  // namespace leaf
