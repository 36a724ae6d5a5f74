// The hub's lucky-wheel page: ten prize slots in a ring, the halo that runs round them, the
// draw button in the middle, the prize list and the line that names the last prize won.
#pragma once

#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kWheelEntryPath = "Canvas (1)/wheelButton";
inline constexpr const char* kWheelPagePath = "Canvas (1)/RotaryTable";
inline constexpr const char* kWheelBackPath = "Canvas (1)/RotaryTable/back";
inline constexpr const char* kWheelDrawPath = "Canvas (1)/RotaryTable/window/wheel/drawBtn";
inline constexpr const char* kWheelListButtonPath = "Canvas (1)/RotaryTable/window/listBtn";
inline constexpr const char* kWheelListPath = "Canvas (1)/RotaryTable/window/prizeList";
inline constexpr const char* kWheelResultPath = "Canvas (1)/RotaryTable/window/result";
inline constexpr const char* kWheelBalancePath = "Canvas (1)/RotaryTable/window/balance/gold_leaf";

// Builds the hidden page on the hub canvas and its entry button.
void buildLuckyWheelPage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
