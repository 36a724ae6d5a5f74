// The hub purchases of the built-in player, turn by turn.
#include "content/player/hub_purchases.h"

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"

namespace content {

std::string hubTalentUpgradePath(int n) {
    return std::string(kHubTalentPagePath) + "/window/talent" + std::to_string(n) + "/up";
}

std::optional<std::string> HubPurchases::next(engine::World& world) {
    pressing_ = 0;
    const bool open = world.find(kHubTalentPagePath) != nullptr;
    if (done_) return open ? std::optional<std::string>(kHubTalentBackPath) : std::nullopt;
    if (!open) {
        if (world.find(kHubTalentEntryPath)) return kHubTalentEntryPath;
        done_ = true;
        return std::nullopt;
    }
    for (size_t tried = 0; tried < order.size(); ++tried) {
        const size_t k = (turn_ + tried) % order.size();
        if (dropped_[k]) continue;
        const std::string path = hubTalentUpgradePath(order[k]);
        if (!world.find(path)) {
            dropped_[k] = true;
            continue;
        }
        turn_ = k;
        pressing_ = order[k];
        leavesBefore_ = world.store().getInt(leaf::prefkey::gold_leaf);
        return path;
    }
    done_ = true;
    return kHubTalentBackPath;
}

void HubPurchases::pressed(engine::World& world, const std::string& path) {
    if (pressing_ == 0 || path != hubTalentUpgradePath(pressing_)) return;
    if (world.store().getInt(leaf::prefkey::gold_leaf) == leavesBefore_) dropped_[turn_] = true;
    turn_ = (turn_ + 1) % order.size();
}

}  // namespace content
