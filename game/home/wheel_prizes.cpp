// The wheel's prize table and granting a recorded prize.
#include "game/home/wheel_prizes.h"

#include <string>

#include "engine/core/store_action.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"

namespace leaf {

std::optional<WheelPrize> wheelPrize(const Balance& balance, int32_t slot) {
    const std::vector<WheelPrizeEntry>& prizes = balance.wheel.prizes;
    if (slot < 0 || static_cast<size_t>(slot) >= prizes.size()) return std::nullopt;
    const WheelPrizeEntry& prize = prizes[static_cast<size_t>(slot)];
    const std::optional<Currency> currency = currencyNamed(prize.key);
    if (!currency) return std::nullopt;
    return WheelPrize{*currency, prize.amount};
}

void recordWheelPrize(engine::World& world, int32_t slot) {
    world.store().setInt(prefkey::wheel_prize, slot);
}

std::optional<int32_t> grantWheelPrize(engine::World& world) {
    engine::PreferenceStore& store = world.store();
    if (!store.hasKey(prefkey::wheel_prize)) return std::nullopt;
    // The prize and the end of its record land together: granted exactly once.
    engine::StoreAction action(world);
    // A value that is not a slot (text, or a number past the table) pays nothing but is still
    // forgotten, so it cannot come back at every start.
    const int32_t slot = store.getInt(prefkey::wheel_prize, -1);
    store.deleteKey(prefkey::wheel_prize);
    const std::optional<WheelPrize> prize = wheelPrize(balanceOf(world), slot);
    if (!prize) return std::nullopt;
    world.log().line("恭喜您中奖，中奖物品索引是：" + std::to_string(slot) + "号");
    earn(store, prize->currency, prize->amount);
    return slot;
}

}  // namespace leaf
