// The hub's talent page: nine rows, each with the talent's picture, name and what a level does,
// its level and price line, its progress bar and an upgrade button.
#pragma once

#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kTalentEntryPath = "Canvas (1)/talentsButton";
inline constexpr const char* kTalentPagePath = "Canvas (1)/tianfu";
inline constexpr const char* kTalentBalancePath = "Canvas (1)/tianfu/window/balance/gold_leaf";

// Paths of talent n's parts (n from 1 to 9): its upgrade button, its price line and its bar.
std::string talentButtonPath(int n);
std::string talentLinePath(int n);
std::string talentBarPath(int n);

// Builds the hidden page "tianfu" on the hub canvas and its entry button.
void buildTalentUpgradePage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
