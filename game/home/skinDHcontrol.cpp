// Exchanging hero-skin shards for skin 5.
#include "game/home/skinDHcontrol.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"
#include "game/data/wallet.h"
#include "game/home/skins.h"

namespace leaf {

namespace {

constexpr int32_t kShardSkin = 5;
// kOffer spells this price out in its text, so the two must change together.
constexpr int32_t kShardPrice = 10;
constexpr const char* kOwned = "已拥有";
constexpr const char* kOffer = "10碎片兑换";

}  // namespace

// Both labels are rebuilt from the store on each update, so shards or a skin gained elsewhere show
// up without any notification.
void skinDHcontrol::update() {
    const engine::PreferenceStore& store = world().store();
    if (engine::UiText* label = HeroStrone.get())
        label->text = std::to_string(balance(store, Currency::SkinShards));
    if (engine::UiText* label = buttonshow.get())
        label->text = store.getInt(prefkey::skinUnlocked(kShardSkin)) == 1 ? kOwned : kOffer;
}

// Tests the same conditions as unlockskin but changes nothing; the skins page must be reachable
// too, as it does the granting.
bool skinDHcontrol::canUnlock(int32_t number) const {
    const engine::PreferenceStore& store = world().store();
    const engine::GameObject* holder = herocontrol.get();
    return number == 1 && balance(store, Currency::SkinShards) >= kShardPrice &&
           store.getInt(prefkey::skinUnlocked(kShardSkin)) != 1 && holder && holder->get<skins>();
}

void skinDHcontrol::unlockskin(int32_t number) {
    if (number != 1) return;
    engine::PreferenceStore& store = world().store();
    if (store.getInt(prefkey::skinUnlocked(kShardSkin)) == 1) return;
    // The page is resolved before any shards are spent, so a missing one ends the exchange with
    // the balance untouched.
    engine::GameObject* holder = herocontrol.get();
    auto* page = holder ? holder->get<skins>() : nullptr;
    if (!page) return;
    // The shards and the skin land in one commit.
    engine::StoreAction action(world());
    // A failed payment returns before the grant, so the skin is given only once the ten shards are
    // paid.
    if (!spend(store, Currency::SkinShards, kShardPrice)) return;
    page->unlockskins(kShardSkin);
    if (engine::UiText* label = buttonshow.get()) label->text = kOwned;
}

}  // namespace leaf
