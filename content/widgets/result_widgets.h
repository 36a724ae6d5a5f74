// Building blocks of the chest page and the results window: cream panels with dark ink, result
// cards with their aura and the info panels the cards bring up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/widgets/ui_parts.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr engine::Color kInk{0.22f, 0.15f, 0.09f, 1};  // text on the cream panels

// Moves an object built elsewhere to `place` inside its parent.
void place(engine::GameObject& obj, const Place& place);

// A panel of the wooden frame, cream inside.
engine::GameObject& framePanel(engine::World& world, engine::GameObject& parent, std::string name,
                               const Place& place);

engine::UiText& inkLabel(engine::World& world, engine::GameObject& parent, std::string name,
                         const Place& place, std::string text, float size,
                         engine::UiText::Align align = engine::UiText::Align::Center);

// Turns an object built elsewhere into a labelled button calling `onClick`.
void dressButton(engine::GameObject& obj, std::string sprite, std::string label,
                 std::function<void()> onClick);

// A hidden result card: a slot frame, the "aura" effect behind the "weapon" picture.
engine::GameObject& resultCard(engine::World& world, engine::GameObject& parent, std::string name,
                               const Place& place);

// A hidden info panel with "icon", "name(text)", "info" and "shuxin".
engine::GameObject& infoPanel(engine::World& world, engine::GameObject& parent, std::string name,
                              const Place& place);

// Lets card i bring up panel i in place of whichever panel of `shared` was up.
void linkCardsToPanels(const std::vector<engine::ObjectHandle>& cards,
                       const std::vector<engine::ObjectHandle>& panels,
                       const std::vector<engine::ObjectHandle>& shared);

}  // namespace content
