// The warehouse page's building blocks: a piece card with its quality frame, the tooltip panel a
// card brings up, and the hero's stat panel that the hero writes into.
#pragma once

#include <string>

#include "content/widgets/ui_parts.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {
class iconinformation;
}

namespace content {

// A card: the tile "box" whose colour frames the piece, a dark inset, and the piece's "Image".
engine::GameObject& pieceCard(engine::World& world, engine::GameObject& parent, std::string name,
                              const Place& place);

// A hidden tooltip on a wooden frame: "icon", "name(text)", "info" and "shuxin".
engine::GameObject& tooltipPanel(engine::World& world, engine::GameObject& parent, std::string name,
                                 const Place& place);

// Makes `panel` the tooltip of the card behaviour `card`.
void linkTooltip(leaf::iconinformation& card, engine::GameObject& panel);

// The fourteen labels of the hero's stat panel in three columns. The hero is built after the
// canvas, so the panel hands its labels to the hero when it is first shown; labels the hero
// already has elsewhere are left to it.
engine::GameObject& heroStatPanel(engine::World& world, engine::GameObject& parent,
                                  const Place& place);

}  // namespace content
