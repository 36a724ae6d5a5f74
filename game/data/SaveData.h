// The stored form of a run: the record whose JSON is the text under "PlayData".
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/fields.h"
#include "game/data/SkillItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/playerParameter.h"

namespace leaf {

struct SaveData {
    playerParameter player;
    int32_t LvNumber = 0;
    int32_t boxGod = 0;
    int32_t Guarantee = 0;
    int32_t GuaranteeBoxN = 0;
    int32_t drop = 0;
    int32_t tennext = 0;
    int32_t tenBoxN = 0;
    int32_t richT = 0;
    int32_t richTN = 0;
    int32_t Invisible = 0;
    int32_t Thorns = 0;
    int32_t Bats = 0;
    int32_t Robust = 0;
    int32_t cool = 0;
    int32_t shoperaddblood = 0;
    int32_t addmaxhp = 0;
    int32_t coins = 0;
    allequipData CequipData;
    std::vector<SkillItem> skills;

    bool operator==(const SaveData&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<SaveData>) {
    using T = SaveData;
    return engine::json::fields(
        LEAFROAD_FIELD(T, player), LEAFROAD_FIELD(T, LvNumber), LEAFROAD_FIELD(T, boxGod),
        LEAFROAD_FIELD(T, Guarantee), LEAFROAD_FIELD(T, GuaranteeBoxN), LEAFROAD_FIELD(T, drop),
        LEAFROAD_FIELD(T, tennext), LEAFROAD_FIELD(T, tenBoxN), LEAFROAD_FIELD(T, richT),
        LEAFROAD_FIELD(T, richTN), LEAFROAD_FIELD(T, Invisible), LEAFROAD_FIELD(T, Thorns),
        LEAFROAD_FIELD(T, Bats), LEAFROAD_FIELD(T, Robust), LEAFROAD_FIELD(T, cool),
        LEAFROAD_FIELD(T, shoperaddblood), LEAFROAD_FIELD(T, addmaxhp), LEAFROAD_FIELD(T, coins),
        LEAFROAD_FIELD(T, CequipData), LEAFROAD_FIELD(T, skills));
}

}  // namespace leaf
