// Buying permanent talent levels in the hub.
#include "game/home/tianfu.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"
#include "game/data/talent_levels.h"
#include "game/data/wallet.h"
#include "game/ui/bar_scale.h"

namespace leaf {

namespace {
// Keeps the page's level fields in step with the store and sells further levels for gold leaves.
// start() loads the levels and scales the bars; update() then rewrites the leaf count and the
// price lines each frame, and uptianfu() changes a field, its stored value and its bar together.
// The fields are read from the store only in start(), so later changes have to go through this
// page to show on it.
constexpr std::array<int32_t tianfu::*, kHubTalentCount> kLevels = {
    &tianfu::tianfu1Lv, &tianfu::tianfu2Lv, &tianfu::tianfu3Lv,
    &tianfu::tianfu4Lv, &tianfu::tianfu5Lv, &tianfu::tianfu6Lv,
    &tianfu::tianfu7Lv, &tianfu::tianfu8Lv, &tianfu::tianfu9Lv};
}  // namespace

// The index is number - 1 and is not checked here, so callers must pass 1 to 9.
int32_t& tianfu::level(int number) {
    return this->*kLevels[static_cast<size_t>(number - 1)];
}

int32_t tianfu::level(int number) const {
    return this->*kLevels[static_cast<size_t>(number - 1)];
}

const Balance& tianfu::balance() const {
    // balance_ is mutable so that const callers such as canUp() can fill it too.
    if (!balance_) balance_ = loadBalance(world().resources());
    return *balance_;
}

void tianfu::start() {
    for (int n = 1; n <= kHubTalentCount; ++n) {
        level(n) = storedTalentLevel(world().store(), n);
        setBar(n);
    }
}

void tianfu::setBar(int number) {
    if (engine::GameObject* bar = LVS_list[static_cast<size_t>(number - 1)].get())
        setBarScaleX(*bar, talentFill(balance(), number, level(number)));
}

void tianfu::refundLeafLevelsOverCap() {
    int32_t& leafLevel = level(kLeafTalent);
    const int32_t cap = talentCap(balance(), kLeafTalent);
    // At the cap there is nothing to cut, and the store is not written every frame.
    if (leafLevel <= cap) return;
    engine::PreferenceStore& store = world().store();
    engine::StoreAction action(world());
    // The refund is worked out before leafLevel, a reference to the page's own field, is cut. With
    // a cap of 50, a level of 53 and a flat price of 20, 60 leaves come back.
    earn(store, Currency::GoldLeaves,
         talentRow(balance(), kLeafTalent).flatPrice * (int64_t{leafLevel} - cap));
    leafLevel = cap;
    store.setInt(prefkey::tianfuLv(kLeafTalent), cap);
    setBar(kLeafTalent);
}

void tianfu::update() {
    if (engine::UiText* label = gold_leaf.get())
        label->text = std::to_string(leaf::balance(world().store(), Currency::GoldLeaves));
    // Comes before the lines are written, so they already show the level after the cut.
    refundLeafLevelsOverCap();
    for (int n = 1; n <= kHubTalentCount; ++n)
        if (engine::UiText* line = tips[static_cast<size_t>(n - 1)].get())
            line->text = talentLine(balance(), n, level(n));
}

bool tianfu::canUp(int32_t number) const {
    if (!isTalent(number)) return false;
    const int32_t current = level(number);
    return current < talentCap(balance(), number) &&
           leaf::balance(world().store(), Currency::GoldLeaves) >=
               talentPrice(balance(), number, current);
}

void tianfu::uptianfu(int32_t number) {
    if (!isTalent(number)) return;
    int32_t& current = level(number);
    if (number == 1) world().log().line("tianfu1Lv:" + std::to_string(current));
    if (current >= talentCap(balance(), number)) return;
    engine::PreferenceStore& store = world().store();
    // The price and the level land in one commit.
    engine::StoreAction action(world());
    // The price is that of the level before the increment. A refused payment leaves the field, the
    // stored level and the bar as they were.
    if (!spend(store, Currency::GoldLeaves, talentPrice(balance(), number, current))) return;
    ++current;
    store.setInt(prefkey::tianfuLv(number), current);
    setBar(number);
}

}  // namespace leaf
