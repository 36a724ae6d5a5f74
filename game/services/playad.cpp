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
#include "game/run/settlement.h"
#include "game/services/ad_rewards.h"
#include "game/services/deadads.h"
#include "game/skills/rooltianfu.h"

namespace leaf {

// The base rule is consulted only when a "save" object exists; without one the answer is yes at
// once.
bool playad::mayInit() {
    return !save::GameManagerInstance(world()) || RunAdOffer::mayInit();
}

bool playad::message(std::string_view name) {
    if (name != "OnReward") return false;
    OnReward();
    return true;
}

// The order of the tests is the priority: level 1 wins over both flags, and saveadv over deadads.
// Any result but None also means that hero and run exist, which the callers rely on.
playad::Reward playad::pending() const {
    const playerFSM* player = hero();
    if (!player || !run()) return Reward::None;
    // At level 1 every advert redraws the talents.
    if (player->parameter.lv < 2) return Reward::TalentRedraw;
    // The continue offer; the flag stays, so a later unfinished offer still pays this way.
    if (player->saveadv == 1) return Reward::ContinueCoins;
    // Reached after a continue offer only because deadads::watch() clears saveadv before it sets
    // this flag.
    if (player->deadads == 1) return Reward::DeathLeaves;
    // The coins-short offer has no flag tested here; it is what remains when neither flag is 1.
    return Reward::ShortCoins;
}

// For example, LvNumber 25 on trouble 2 with talent 7 at level 3 gives (25 / 10 + 1) * 2 + 3 = 9
// leaves.
int32_t playad::deathLeaves() const {
    const engine::PreferenceStore& store = world().store();
    const gamecontrol* game = run();
    return game ? deathAdLeaves(game->LvNumber, store.getInt(prefkey::trouble),
                                storedTalentLevel(store, 7))
                : 0;
}

std::string playad::rewardText() const {
    const gamecontrol* game = run();
    switch (pending()) {
        case Reward::TalentRedraw:
            return "重新抽取三个天赋";
        case Reward::ContinueCoins:
            // No null check is needed, as pending() answers None without a run. At LvNumber 10
            // this reads 108 coins, and the coins-short text 216.
            return "金币X" + std::to_string(shopAdCoins(game->LvNumber)) + "，并打开商店";
        case Reward::DeathLeaves:
            return "金叶子X" + std::to_string(deathLeaves());
        case Reward::ShortCoins:
            return "金币X" + std::to_string(coinAdCoins(game->LvNumber));
        case Reward::None:
            break;
    }
    return "";
}

void playad::OnReward() {
    if (!viewPending_) return;
    // Cleared before anything is paid, so a repeated report stops above; a view that finds nothing
    // to pay is used up too.
    viewPending_ = false;
    playerFSM* player = hero();
    gamecontrol* game = run();
    switch (pending()) {
        case Reward::None:
            return;
        case Reward::TalentRedraw: {
            engine::GameObject* draw = tianfu.get();
            if (auto* talents = draw ? draw->get<rooltianfu>() : nullptr) talents->updateTalent();
            return;
        }
        case Reward::ContinueCoins:
            // Added in 64 bits, so a large purse cannot overflow before the clamp.
            game->coins = engine::clamp32(int64_t{game->coins} + shopAdCoins(game->LvNumber));
            game->showshop = 1;
            if (PlayerSave* store = runSave()) store->Save();
            return;
        case Reward::DeathLeaves: {
            // The run is over and not saved; the settlement page says what the view paid, and
            // its button leads home.
            player->deadads = 0;
            // Worked out once, so the purse and the settlement page get the same number.
            const int32_t gain = deathLeaves();
            const int32_t balance = earn(world().store(), Currency::GoldLeaves, gain);
            world().log().line("gold_leaf:" + std::to_string(balance));
            // No run save follows here as it does for coins, so the store is flushed directly.
            world().flushStore();
            showAdvertPaid(*game, gain);
            if (const auto* offer = gameObject().get<deadads>())
                if (engine::GameObject* watch = offer->initbtn.get()) watch->setActive(false);
            return;
        }
        case Reward::ShortCoins:
            game->coins = engine::clamp32(int64_t{game->coins} + coinAdCoins(game->LvNumber));
            if (PlayerSave* store = runSave()) store->Save();
            return;
    }
}

}  // namespace leaf
