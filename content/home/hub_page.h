// A page of the hub reached from one of its entry buttons: it covers the hub, frames its content
// under a heading, and has a "back" button in the top left that returns to the hub.
#pragma once

#include <string>

#include "content/widgets/ui_parts.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

struct HubPage {
    engine::GameObject* page = nullptr;    // hidden until its entry button is pressed
    engine::GameObject* window = nullptr;  // the framed area under the heading
    engine::GameObject* back = nullptr;
};

// Where the framed window sits on the canvas: its content is placed from the window's top left.
inline constexpr float kHubPageWindowTop = 96;
inline constexpr float kHubPageWindowWidth = 524;
inline constexpr float kHubPageWindowHeight = 852;

// The hidden page `name` under the hub canvas, with its heading and back button.
HubPage hubPage(engine::World& world, engine::GameObject& canvas, std::string name,
                std::string heading);

// Shows `page` above everything else on its canvas: entry buttons and pages built after it would
// otherwise be drawn over it and take its presses.
void openHubPage(engine::GameObject& page);

// The balance line of a hub page: a leaf and a number, returned so the page's behaviour can
// keep it up to date.
engine::UiText& leafBalance(engine::World& world, engine::GameObject& parent, const Place& place);

}  // namespace content
