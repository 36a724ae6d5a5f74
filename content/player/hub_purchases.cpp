// The hub purchases of the built-in player, turn by turn.
#include "content/player/hub_purchases.h"

#include "content/home/talent_upgrade_page.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"
#include "game/data/wallet.h"

namespace content {

namespace {

// Every hub page leaves by its "back" button (content/home/hub_page.h).
const std::string kTalentBackPath = std::string(kTalentPagePath) + "/back";

}  // namespace

std::optional<std::string> HubPurchases::next(engine::World& world) {
    // Cleared first, so that pressed ignores the entry and back buttons and counts only a talent
    // offered by this very call.
    pressing_ = 0;
    const bool open = world.find(kTalentPagePath) != nullptr;
    // Even when buying is over the page must be closed first; nothing is returned only once it is
    // gone.
    if (done_) return open ? std::optional<std::string>(kTalentBackPath) : std::nullopt;
    if (!open) {
        if (world.find(kTalentEntryPath)) return kTalentEntryPath;
        done_ = true;
        return std::nullopt;
    }
    for (size_t tried = 0; tried < order.size(); ++tried) {
        // The search starts at the current turn and wraps round: from turn 6 of 8 it looks at 6,
        // 7, 0, 1 and so on.
        const size_t k = (turn_ + tried) % order.size();
        if (dropped_[k]) continue;
        const std::string path = talentButtonPath(order[k]);
        if (!world.find(path)) {
            dropped_[k] = true;
            continue;
        }
        turn_ = k;
        pressing_ = order[k];
        // Kept for pressed, which tells a purchase from a refused press by whether the balance has
        // changed.
        leavesBefore_ = leaf::balance(world.store(), leaf::Currency::GoldLeaves);
        return path;
    }
    done_ = true;
    return kTalentBackPath;
}

void HubPurchases::pressed(engine::World& world, const std::string& path) {
    if (pressing_ == 0 || path != talentButtonPath(pressing_)) return;
    if (leaf::balance(world.store(), leaf::Currency::GoldLeaves) == leavesBefore_)
        dropped_[turn_] = true;
    else if (pressing_ >= 1 && static_cast<size_t>(pressing_) <= bought_.size())
        ++bought_[static_cast<size_t>(pressing_ - 1)];
    // The turn passes on after a refused press too, so one talent that is too dear does not hold
    // up the others.
    turn_ = (turn_ + 1) % order.size();
}

std::string HubPurchases::bought() const {
    std::string out;
    for (size_t k = 0; k < bought_.size(); ++k)
        if (bought_[k] > 0)
            out += (out.empty() ? "" : "; ") + std::string("talent ") + std::to_string(k + 1) +
                   " ×" + std::to_string(bought_[k]);
    return out;
}

}  // namespace content
