// Buying permanent talent levels in the hub.
#include "game/home/tianfu.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/util/math.h"
#include "game/combat/health_bar.h"
#include "game/data/pref_keys.h"
#include "game/data/talent_levels.h"
#include "game/home/FirstPageControl.h"

namespace leaf {

namespace {
constexpr const char* kHubCanvas = "Canvas (1)";
constexpr std::array<int32_t tianfu::*, kTalentCount> kLevels = {
    &tianfu::tianfu1Lv, &tianfu::tianfu2Lv, &tianfu::tianfu3Lv,
    &tianfu::tianfu4Lv, &tianfu::tianfu5Lv, &tianfu::tianfu6Lv,
    &tianfu::tianfu7Lv, &tianfu::tianfu8Lv, &tianfu::tianfu9Lv};
}  // namespace

int32_t& tianfu::level(int number) {
    return this->*kLevels[static_cast<size_t>(number - 1)];
}

int32_t tianfu::level(int number) const {
    return this->*kLevels[static_cast<size_t>(number - 1)];
}

FirstPageControl* tianfu::hub() const {
    return hub_.get();
}

const Balance& tianfu::balance() const {
    if (!balance_) balance_ = loadBalance(world().resources());
    return *balance_;
}

void tianfu::start() {
    if (auto* control = world().findComponent<FirstPageControl>(kHubCanvas))
        hub_ = control->gameObject().ref<FirstPageControl>();
    for (int n = 1; n <= kTalentCount; ++n) {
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
    const int64_t flat = talentRow(balance(), kLeafTalent).flatPrice;
    const int64_t refund = flat * (int64_t{leafLevel} - cap);
    const int32_t leaves = engine::clamp32(int64_t{store.getInt(prefkey::gold_leaf)} + refund);
    store.setInt(prefkey::gold_leaf, leaves);
    if (FirstPageControl* control = hub()) control->gold_leafNumber = leaves;
    leafLevel = cap;
    store.setInt(prefkey::tianfuLv(kLeafTalent), cap);
    setBar(kLeafTalent);
}

void tianfu::update() {
    const FirstPageControl* control = hub();
    if (engine::UiText* label = gold_leaf.get(); label && control)
        label->text = std::to_string(control->gold_leafNumber);
    refundLeafLevelsOverCap();
    for (int n = 1; n <= kTalentCount; ++n)
        if (engine::UiText* line = tips[static_cast<size_t>(n - 1)].get())
            line->text = talentLine(balance(), n, level(n));
}

bool tianfu::canUp(int32_t number) const {
    const FirstPageControl* control = hub();
    if (!isTalent(number) || !control) return false;
    const int32_t current = level(number);
    return current < talentCap(balance(), number) &&
           control->gold_leafNumber >= talentPrice(balance(), number, current);
}

void tianfu::uptianfu(int32_t number) {
    if (!isTalent(number)) return;
    FirstPageControl* control = hub();
    if (!control) return;
    int32_t& current = level(number);
    if (number == 1) world().log().line("tianfu1Lv:" + std::to_string(current));
    if (!canUp(number)) return;

    const int32_t price = talentPrice(balance(), number, current);
    const int32_t left = control->gold_leafNumber - price;
    engine::PreferenceStore& store = world().store();
    store.setInt(prefkey::gold_leaf, left);
    ++current;
    store.setInt(prefkey::tianfuLv(number), current);
    control->gold_leafNumber = left;
    setBar(number);
}

}  // namespace leaf
