// The hub's one-time advert for free gold leaves, as an entry button of the hub menu.
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kHubAdvertPath = "Canvas (1)/ads";

// Throws engine::DataError when the platform configuration cannot be read.
engine::GameObject& buildHubAdvert(engine::World& world, engine::GameObject& canvas);

}  // namespace content
