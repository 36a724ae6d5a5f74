// The pieces the run scene's pages are made of: placed rectangles, pages that cover the canvas,
// texts and buttons with a label.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// Where a rectangle sits in its parent: by default x and y are measured from the parent's top
// centre to the rectangle's top centre.
struct Place {
    float x = 0, y = 0, w = 100, h = 40;
    float anchorX = 0.5f, anchorY = 0;
    float pivotX = 0.5f, pivotY = 0;
};

// The same place measured from the parent's top left corner to the rectangle's.
Place fromTopLeft(float x, float y, float w, float h);

// A square of side `size` whose centre is x, y from the parent's centre.
Place centred(float x, float y, float size);

inline constexpr engine::Color kGold{1.0f, 0.84f, 0.35f, 1};
inline constexpr engine::Color kPaper{0.96f, 0.94f, 0.88f, 1};
// Text on the light "frame" sprite: headings and body.
inline constexpr engine::Color kFrameHeading{0.5f, 0.26f, 0.05f, 1};
inline constexpr engine::Color kFrameText{0.2f, 0.17f, 0.13f, 1};

engine::GameObject& uiObject(engine::World& world, engine::GameObject& parent, std::string name,
                             const Place& place);

// A hidden page over the whole canvas that dims what is below and swallows its clicks.
engine::GameObject& uiPage(engine::World& world, engine::GameObject& parent, std::string name);

engine::UiText& addText(engine::GameObject& obj, std::string text, float size,
                        engine::UiText::Align align = engine::UiText::Align::Center);

// A sliced-sprite button with a centred label.
engine::GameObject& textButton(engine::World& world, engine::GameObject& parent, std::string name,
                               const Place& place, std::string sprite, std::string label,
                               std::function<void()> onClick);

}  // namespace content
