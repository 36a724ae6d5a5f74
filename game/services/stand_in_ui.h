// The pages the desktop stand-ins of the phone's services show (the advert video, the sign-in
// dialog, the share notice): plain rectangles, labels and buttons placed from the canvas top.
// The stand-ins are not the designer's pages, so they are built here rather than by content.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {

inline constexpr engine::Color kStandInScreen{0.05f, 0.05f, 0.08f, 0.92f};
inline constexpr engine::Color kStandInLabel{1, 1, 1, 1};

// A rectangle centred across its parent, its top `y` below the parent's top.
engine::UiRect& placeFromTop(engine::GameObject& obj, float y, float w, float h);

// A bold white label.
engine::UiText& standInLabel(engine::GameObject& obj, std::string text, float size);

// A root of its own over the whole canvas that swallows every press below it; created last, it
// is drawn and hit above every page.
engine::GameObject& standInScreen(engine::World& world, std::string name);

// A framed button named `name` with a centred label.
engine::GameObject& standInButton(engine::World& world, engine::GameObject& parent,
                                  std::string name, float y, float w, std::string label,
                                  std::function<void()> onClick);

}  // namespace leaf
