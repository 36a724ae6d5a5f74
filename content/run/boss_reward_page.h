// The boss reward page shown when the hero reaches the boss chest: the closed chest and its open
// button, then the coin card, the reward card and the continue button.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// The buttons, for players that press them through the pointer.
inline constexpr const char* kBossOpenPath = "Canvas/Bossresult/window/openButton";
inline constexpr const char* kBossGoPath = "Canvas/Bossresult/window/gobutton";

// Builds the hidden page "Bossresult" under the canvas, carrying the boss reward behaviour.
engine::GameObject& buildBossRewardPage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
