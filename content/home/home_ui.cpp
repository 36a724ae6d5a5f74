// Building the pages' canvas and headings.
#include "content/home/home_ui.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

namespace {
constexpr engine::Color kShadow{0.18f, 0.1f, 0.04f, 0.85f};
constexpr float kShadowOffset = 0.05f;  // of the line height
}  // namespace

engine::GameObject& homeCanvas(engine::World& world, std::string name) {
    engine::GameObject& canvas = world.create(std::move(name));
    auto& rect = canvas.add<engine::UiRect>();
    rect.width = engine::Canvas::kWidth;
    rect.height = engine::Canvas::kHeight;
    return canvas;
}

engine::GameObject& shadowedHeading(engine::World& world, engine::GameObject& parent,
                                    std::string name, const Place& place, std::string text,
                                    float size, engine::Color color) {
    engine::GameObject& box = uiObject(world, parent, std::move(name), place);
    const float off = size * kShadowOffset;
    // Children draw above their parent and in creation order, so the shadow goes first.
    auto& shadow = addText(uiObject(world, box, "shadow", fromTopLeft(off, off, place.w, place.h)),
                           text, size);
    shadow.bold = true;
    shadow.color = kShadow;
    auto& face = addText(uiObject(world, box, "text", fromTopLeft(0, 0, place.w, place.h)),
                         std::move(text), size);
    face.bold = true;
    face.color = color;
    return box;
}

}  // namespace content
