// The run save behaviour on the hero's "UnitRoot": the stored record of a run, saving it and
// restoring it. The run scene's entry (run_entry.h) decides when a run is restored.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/scene_link.h"
#include "game/data/SaveData.h"
#include "game/data/Weaponsinfo.h"

namespace engine {
class Log;
class PreferenceStore;
}  // namespace engine

namespace leaf {

class gamecontrol;
class playerFSM;

class PlayerSave : public engine::Behaviour {
public:
    engine::ObjectHandle equipment;  // the warehouse page
    engine::ObjectHandle tianfu;     // the run talent draw page
    engine::ObjectHandle Lv;         // a text object that shows the transit label
    engine::ObjectHandle next;       // shown instead of the talent draw in a continued run
    // Companion bird templates; while unset, a restore spawns no bird.
    engine::TemplateRef birde_red;
    engine::TemplateRef birde_blue;

    PlayerSave();
    ~PlayerSave() override;

    // Stores the run under "PlayData" and flushes; false (with a log line) when the store or the
    // record's text refused, in which case the previous save is what a continue would find.
    bool Save();
    // Restores the run from "PlayData", read once: the run controller's counters and inventory,
    // the hero's record and skills, and the companion birds. False when there is none or it was
    // refused, and then nothing changed.
    bool Load();
    // The stored equipped set with unnamed slots empty, or `temp` when no save can be read. The
    // run's own restore does not need it: Load restores the worn set with the rest.
    playerweapons LoadCequipData(const playerweapons& temp);
    // Clears the whole preference store.
    void DeleteAll();

    // Whether the hub may offer to continue: a readable run save whose hero passed level 1.
    // A save that cannot be read is set aside here, so the hub never offers it.
    static bool continuable(engine::PreferenceStore& store, engine::Log& log);

private:
    engine::SceneLink<playerFSM> hero_;
    engine::SceneLink<gamecontrol> run_;
};

}  // namespace leaf
