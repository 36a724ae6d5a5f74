// The stored form of a run: the record whose JSON is the text under "PlayData".
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/fields.h"
#include "game/data/SkillItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/playerParameter.h"
#include "game/data/run_talents.h"

namespace leaf {

// The version of the run save's format this build writes. Version 1 is the format from before the
// save named its version; game/data/run_save_versions.cpp lists what each later one changed.
inline constexpr int32_t kRunSaveVersion = 2;

// The stored order is the order of jsonFields below, which puts the talents between LvNumber and
// coins.
struct SaveData : RunTalents {
    int32_t version = kRunSaveVersion;
    playerParameter player;
    int32_t LvNumber = 0;
    int32_t coins = 0;
    allequipData CequipData;
    std::vector<SkillItem> skills;

    bool operator==(const SaveData&) const = default;
};

constexpr auto jsonFields(engine::json::Tag<SaveData>) {
    using T = SaveData;
    return engine::json::fields(
        LEAFROAD_FIELD(T, version), LEAFROAD_FIELD(T, player), LEAFROAD_FIELD(T, LvNumber),
        LEAFROAD_FIELD(T, boxGod), LEAFROAD_FIELD(T, Guarantee), LEAFROAD_FIELD(T, GuaranteeBoxN),
        LEAFROAD_FIELD(T, drop), LEAFROAD_FIELD(T, tennext), LEAFROAD_FIELD(T, tenBoxN),
        LEAFROAD_FIELD(T, richT), LEAFROAD_FIELD(T, richTN), LEAFROAD_FIELD(T, Invisible),
        LEAFROAD_FIELD(T, Thorns), LEAFROAD_FIELD(T, Bats), LEAFROAD_FIELD(T, Robust),
        LEAFROAD_FIELD(T, cool), LEAFROAD_FIELD(T, shoperaddblood), LEAFROAD_FIELD(T, addmaxhp),
        LEAFROAD_FIELD(T, coins), LEAFROAD_FIELD(T, CequipData), LEAFROAD_FIELD(T, skills));
}

}  // namespace leaf
