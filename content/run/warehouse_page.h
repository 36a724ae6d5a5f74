// The warehouse page: the six worn slots, the hero's stats, the list tabs, fifteen cards a page
// with paging, the tooltips and recycling by quality; and the button on the battle screen that
// opens it.
#pragma once

#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// Objects players press, for tests that press them through the pointer.
inline constexpr const char* kWarehouseOpenPath = "Canvas/equipmentbutton";
inline constexpr const char* kWarehouseWindowPath = "Canvas/equipment/window";
std::string warehouseCardPath(int card);  // card 0 to 14 of the grid

// Builds the hidden page "equipment" under the canvas with its controller, and the button that
// opens it. The page also holds the hero's stat panel, which the hero takes at its first showing.
engine::GameObject& buildWarehousePage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
