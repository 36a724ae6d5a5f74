// The hub scene "Firstpage": the gold-leaf balance, the hero as the next run will wear it, the
// difficulty buttons and the buttons that start a new run or continue the stored one.
#pragma once

#include <string_view>

#include "game/data/scene_paths.h"

namespace engine {
class World;
}

namespace content {

inline constexpr const char* kHubScene = "Firstpage";
inline constexpr std::string_view kHubCanvas = leaf::scenepath::kHubControl;
inline constexpr const char* kNewRunPath = "Canvas (1)/panel/startnewgame";
inline constexpr const char* kContinuePath = "Canvas (1)/panel/nextgamebutton";
inline constexpr const char* kHomePath = "Canvas (1)/home";
inline constexpr const char* kBalancePath = "Canvas (1)/balance/gold_leaf";
// "Canvas (1)/panel/trouble" + the difficulty, 1 to 3.
inline constexpr const char* kDifficultyPathHead = "Canvas (1)/panel/trouble";

// Throws engine::DataError when tuning.json cannot be read.
void buildHubScene(engine::World& world);

}  // namespace content
