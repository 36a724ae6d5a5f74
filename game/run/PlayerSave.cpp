// Saving and restoring a run.
#include "game/run/PlayerSave.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/data_error.h"
#include "engine/store/preference_store.h"
#include "engine/store/store_error.h"
#include "game/combat/birds.h"
#include "game/combat/playerFSM.h"
#include "game/data/SaveSystem.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace leaf {

namespace {

// The run's fields that travel with the save, under the same names on both sides.
// One way saves (RunRecord to SaveData), the other restores.
template <class From, class To>
void carry(const From& from, To& to) {
    to.LvNumber = from.LvNumber;
    static_cast<RunTalents&>(to) = from;
    to.coins = from.coins;
}

std::string firstSkillName(const std::vector<SkillItem>& skills) {
    return skills.empty() ? std::string() : skills.front().itemName;
}

}  // namespace

PlayerSave::PlayerSave()
    : hero_(*this, scenepath::kHeroBody), run_(*this, scenepath::kRunControl) {}

PlayerSave::~PlayerSave() = default;

bool PlayerSave::Save() {
    playerFSM* hero = hero_.shown();
    gamecontrol* run = run_.shown();
    if (!hero || !run) return false;
    engine::Log& log = world().log();
    // The hero's record, the run's counters and filled inventory, then the skills.
    SaveData data;
    data.player = hero->parameter;
    dropUnusedKillCounters(data.player);
    log.line("save player attack:" + std::to_string(data.player.attack));
    carry(*run, data);
    data.CequipData = filledPart(run->CequipData);
    data.skills = hero->skills;
    log.line("save success! skills:" + firstSkillName(data.skills));
    log.line("save success! coins:" + std::to_string(data.coins) + "CequipData:allnumber" +
             std::to_string(data.CequipData.itemsNumber));
    // A save the writer or the store refuses is logged; the run goes on unsaved.
    try {
        SaveSystem::storeRecord(world().store(), prefkey::PlayData, data);
    } catch (const engine::DataError& e) {
        log.line(std::string("save failed: ") + e.what());
        return false;
    } catch (const engine::StoreError& e) {
        log.line(std::string("save failed: ") + e.what());
        return false;
    }
    return true;
}

bool PlayerSave::Load() {
    playerFSM* hero = hero_.shown();
    gamecontrol* run = run_.shown();
    if (!hero || !run) return false;
    std::optional<SaveData> data = readRunSave(world().store(), world().log());
    if (!data) return false;
    carry(*data, *run);
    run->CequipData = std::move(data->CequipData);
    run->test = 1;
    world().log().line("test:" + std::to_string(run->test));
    // The stored engine handles are empty; the hero binds its own at its first frame.
    hero->takeStoredRun(std::move(data->player), std::move(data->skills));
    spawnCompanionBirds(world(), hero->skills, birde_red, birde_blue);
    world().log().line("LOAD success! coins:" + std::to_string(run->coins) + "skills" +
                       firstSkillName(hero->skills));
    world().log().line("CequipData: allnumber" + std::to_string(run->CequipData.itemsNumber));
    return true;
}

playerweapons PlayerSave::LoadCequipData(const playerweapons& temp) {
    std::optional<SaveData> data = readRunSave(world().store(), world().log());
    if (!data) {
        world().log().line("LoadCequipData: no run save, keeping the current set");
        return temp;
    }
    return data->CequipData.playerWea;
}

void PlayerSave::DeleteAll() {
    world().store().deleteAll();
    try {
        world().store().flush();
    } catch (const engine::StoreError& e) {
        world().log().line(std::string("clearing the store failed: ") + e.what());
    }
}

bool PlayerSave::continuable(engine::PreferenceStore& store, engine::Log& log) {
    std::optional<SaveData> data = readRunSave(store, log);
    return data && data->player.lv > 1;
}

}  // namespace leaf
