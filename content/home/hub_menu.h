// The hub's entry buttons to its pages: two columns beside the preview hero, one fixed slot per
// page, so pages added by different hands never overlap.
#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

enum class HubSlot {
    // The left column, under the balance.
    Talents,
    Pets,
    Skins,
    Wheel,
    // The right column, under the home button.
    Character,
    Advert,
    RightThird,
    RightFourth,
};

// An entry button in `slot` of the hub canvas, named `name` (so its path is
// "Canvas (1)/" + name), with a short Chinese label.
engine::GameObject& hubMenuButton(engine::World& world, engine::GameObject& canvas, HubSlot slot,
                                  std::string name, std::string label,
                                  std::function<void()> onClick);

}  // namespace content
