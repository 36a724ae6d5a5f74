// The run save behaviour on the hero's "UnitRoot": the stored record of a run, saving it,
// restoring it, and the choice at scene entry between a bare scene, a continued run and a new
// run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/json/fields.h"
#include "game/data/SkillItem.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/playerParameter.h"

namespace engine {
class Log;
class PreferenceStore;
}  // namespace engine

namespace leaf {

class PlayerSave : public engine::Behaviour {
public:
    // The stored form of a run; its JSON is the text under "PlayData".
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

    engine::ObjectHandle equipment;  // the warehouse page
    engine::ObjectHandle tianfu;     // the run talent draw page
    engine::ObjectHandle Lv;         // a text object that shows the transit label
    engine::ObjectHandle next;       // shown instead of the talent draw in a continued run
    // Companion bird templates; while unset, a restore spawns no bird.
    engine::TemplateRef birde_red;
    engine::TemplateRef birde_blue;

    void awake() override;

    // Stores the run under "PlayData" and flushes; false (with a log line) when the store or the
    // record's text refused, in which case the previous save is what a continue would find.
    bool Save();
    // Restores the run from "PlayData"; false when there is none or it was refused.
    bool Load();
    // The stored equipped set with unnamed slots empty, or `temp` when no save can be read.
    playerweapons LoadCequipData(const playerweapons& temp);
    // Clears the whole preference store.
    void DeleteAll();

    // Whether the hub may offer to continue: a readable run save whose hero passed level 1.
    // A save that cannot be read is set aside here, so the hub never offers it.
    static bool continuable(engine::PreferenceStore& store, engine::Log& log);
};

constexpr auto jsonFields(engine::json::Tag<PlayerSave::SaveData>) {
    using T = PlayerSave::SaveData;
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
