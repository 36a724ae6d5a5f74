// The run reward, tried offer by offer.
#include "game/services/playad.h"

#include <string>

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/combat/playerFSM.h"
#include "game/data/pref_keys.h"
#include "game/data/save.h"
#include "game/data/scene_paths.h"
#include "game/data/talent_levels.h"
#include "game/data/wallet.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"
#include "game/services/ad_rewards.h"
#include "game/skills/rooltianfu.h"

namespace leaf {

namespace {

void saveRun(engine::World& world) {
    if (auto* store = world.findComponent<PlayerSave>(scenepath::kHeroBody)) store->Save();
}

}  // namespace

bool playad::mayInit() {
    return !save::GameManagerInstance(world()) || RunAdOffer::mayInit();
}

bool playad::message(std::string_view name) {
    if (name != "OnReward") return false;
    OnReward();
    return true;
}

void playad::OnReward() {
    if (!viewPending_) return;
    viewPending_ = false;
    playerFSM* player = hero();
    gamecontrol* game = run();
    if (!player || !game) return;
    // At level 1 every advert redraws the talents.
    if (player->parameter.lv < 2) {
        engine::GameObject* draw = tianfu.get();
        if (auto* talents = draw ? draw->get<rooltianfu>() : nullptr) talents->updateTalent();
        return;
    }
    // The continue offer; the flag stays, so a later unfinished offer still pays this way.
    if (player->saveadv == 1) {
        game->coins = engine::clamp32(int64_t{game->coins} + shopAdCoins(game->LvNumber));
        game->showshop = 1;
        saveRun(world());
        return;
    }
    // The death page: the run is over and not saved.
    if (player->deadads == 1) {
        player->deadads = 0;
        engine::PreferenceStore& store = world().store();
        const int32_t gain = deathAdLeaves(game->LvNumber, store.getInt(prefkey::trouble),
                                           storedTalentLevel(store, 7));
        const int32_t balance = earn(store, Currency::GoldLeaves, gain);
        world().log().line("gold_leaf:" + std::to_string(balance));
        world().flushStore();
        // A run ended from the paused menu must not leave the title frozen.
        world().setTimeScale(1);
        game->returnhomepage();
        return;
    }
    // The coins-short window.
    game->coins = engine::clamp32(int64_t{game->coins} + coinAdCoins(game->LvNumber));
    saveRun(world());
}

}  // namespace leaf
