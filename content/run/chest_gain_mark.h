// The "+1" that rises over the bag button when the hero gains a chest (a roadside carrier's or
// an enemy's), so a player sees that it was counted.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kChestGainPath = "Canvas/equipmentbutton/gain";

// Puts the mark "gain" on `bag`; it is hidden until the hero's chest count rises.
void addChestGainMark(engine::World& world, engine::GameObject& bag);

}  // namespace content
