// Building placed rectangles, pages, texts and buttons.
#include "content/widgets/ui_parts.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

namespace {

// Builds interface objects in layers: a Place value says where a rectangle goes, uiObject makes a
// child and copies that value into its UiRect, and the page and button builders call uiObject
// first and add their components on top. The two Place helpers only compute values and touch no
// world. Each builder returns a reference to what it made, so the caller can go on adjusting it.
constexpr engine::Color kPageDim{0, 0, 0, 0.6f};
constexpr float kButtonLabelShare = 0.45f;  // of the button's height

}  // namespace

Place fromTopLeft(float x, float y, float w, float h) {
    Place p;
    p.x = x, p.y = y, p.w = w, p.h = h;
    // Zero moves the horizontal reference from the centre to the left edge; anchorY and pivotY
    // keep their default 0, the top.
    p.anchorX = p.pivotX = 0;
    return p;
}

Place centred(float x, float y, float size) {
    Place p{x, y, size, size};
    p.anchorY = p.pivotY = 0.5f;
    return p;
}

engine::GameObject& uiObject(engine::World& world, engine::GameObject& parent, std::string name,
                             const Place& place) {
    engine::GameObject& obj = world.create(std::move(name), &parent);
    auto& rect = obj.add<engine::UiRect>();
    rect.x = place.x;
    rect.y = place.y;
    rect.width = place.w;
    rect.height = place.h;
    rect.anchorX = place.anchorX;
    rect.anchorY = place.anchorY;
    rect.pivotX = place.pivotX;
    rect.pivotY = place.pivotY;
    return obj;
}

engine::GameObject& uiPage(engine::World& world, engine::GameObject& parent, std::string name) {
    engine::GameObject& obj = uiObject(world, parent, std::move(name),
                                       {0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight});
    // uiObject has just added the rect, so the pointer from get needs no null check.
    obj.get<engine::UiRect>()->blocksPointer = true;
    obj.add<engine::UiImage>().color = kPageDim;
    obj.setActive(false);
    return obj;
}

engine::UiText& addText(engine::GameObject& obj, std::string text, float size,
                        engine::UiText::Align align) {
    auto& t = obj.add<engine::UiText>();
    t.text = std::move(text);
    t.size = size;
    t.align = align;
    return t;
}

engine::GameObject& textButton(engine::World& world, engine::GameObject& parent, std::string name,
                               const Place& place, std::string sprite, std::string label,
                               std::function<void()> onClick) {
    engine::GameObject& obj = uiObject(world, parent, std::move(name), place);
    auto& image = obj.add<engine::UiImage>();
    image.sprite = std::move(sprite);
    image.sliced = true;
    // The text size follows the button's height: 40 high gives 40 x 0.45 = 18.
    addText(obj, std::move(label), place.h * kButtonLabelShare).bold = true;
    obj.add<engine::UiButton>().onClick.push_back(std::move(onClick));
    return obj;
}

}  // namespace content
