// The hub's purchases. The hub offers nothing to buy with leaves yet, so the player goes straight
// to the run; the permanent talents and the other pages add their presses here.
#include "content/player/hub_purchases.h"

namespace content {

std::optional<std::string> nextHubPurchase(engine::World& /*world*/) {
    return std::nullopt;
}

}  // namespace content
