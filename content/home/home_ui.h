// Pieces the title and the hub share: the canvas root and a heading with a drop shadow that
// stays readable over the sky and the hills.
#pragma once

#include <string>

#include "content/widgets/ui_parts.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

engine::GameObject& homeCanvas(engine::World& world, std::string name);

// A bold heading of line height `size`, centred at the top of `place`.
engine::GameObject& shadowedHeading(engine::World& world, engine::GameObject& parent,
                                    std::string name, const Place& place, std::string text,
                                    float size, engine::Color color);

}  // namespace content
