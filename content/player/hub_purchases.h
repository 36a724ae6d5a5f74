// What the built-in player buys in the hub between runs with the gold leaves it has settled.
#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace content {

// The next hub button to press for a purchase (a path World::find takes), or nothing when the
// player is done buying and may start the run. Called every frame while the hub is shown, so
// each answer must move towards done: a page opened, an upgrade bought, a page closed.
std::optional<std::string> nextHubPurchase(engine::World& world);

}  // namespace content
