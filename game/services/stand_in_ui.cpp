// Building the stand-ins' rectangles, labels, screens and buttons.
#include "game/services/stand_in_ui.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

namespace {
// Puts engine components onto freshly created objects: one helper adds the rectangle, one the
// text, and the screen and button builders combine these with an image. Each helper returns a
// reference to what it made, so a caller can adjust it afterwards, as the sign-in dialog does with
// the hint's colour and the buttons' `x`.
constexpr float kButtonHeight = 76, kButtonLabelSize = 30;
}  // namespace

// Anchor and pivot are both 0 vertically, which makes `y` the gap between the two top edges. `x`
// keeps its default, so a caller that wants an offset from the centre sets it afterwards. A new
// UiRect is added, not looked up, so call this once per object.
engine::UiRect& placeFromTop(engine::GameObject& obj, float y, float w, float h) {
    auto& r = obj.add<engine::UiRect>();
    r.anchorY = 0;
    r.pivotY = 0;
    r.y = y;
    r.width = w;
    r.height = h;
    return r;
}

engine::UiText& standInLabel(engine::GameObject& obj, std::string text, float size) {
    auto& t = obj.add<engine::UiText>();
    t.text = std::move(text);
    t.size = size;
    t.color = kStandInLabel;
    t.bold = true;
    return t;
}

engine::GameObject& standInScreen(engine::World& world, std::string name) {
    engine::GameObject& root = world.create(std::move(name));
    placeFromTop(root, 0, engine::Canvas::kWidth, engine::Canvas::kHeight).blocksPointer = true;
    root.add<engine::UiImage>().color = kStandInScreen;
    return root;
}

engine::GameObject& standInButton(engine::World& world, engine::GameObject& parent,
                                  std::string name, float y, float w, std::string label,
                                  std::function<void()> onClick) {
    engine::GameObject& button = world.create(std::move(name), &parent);
    placeFromTop(button, y, w, kButtonHeight);
    auto& frame = button.add<engine::UiImage>();
    frame.sprite = "button";
    frame.sliced = true;
    button.add<engine::UiButton>().onClick.push_back(std::move(onClick));
    standInLabel(world.create("Text", &button), std::move(label), kButtonLabelSize);
    return button;
}

}  // namespace leaf
