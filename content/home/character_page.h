// The hub's character page: a large picture of the kind of hero, its name, and arrows to browse.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kCharacterEntryPath = "Canvas (1)/characterButton";
inline constexpr const char* kCharacterPagePath = "Canvas (1)/chooseplayer";
inline constexpr const char* kCharacterNamePath = "Canvas (1)/chooseplayer/window/name";
inline constexpr const char* kCharacterPicturePath = "Canvas (1)/chooseplayer/window/weap";
inline constexpr const char* kCharacterLeftPath = "Canvas (1)/chooseplayer/window/toolbox/left";
inline constexpr const char* kCharacterRightPath = "Canvas (1)/chooseplayer/window/toolbox/right";

// Builds the hidden page on the hub canvas and its entry button.
void buildCharacterPage(engine::World& world, engine::GameObject& canvas);

}  // namespace content
