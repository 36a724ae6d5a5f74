// Placing the hub's entry buttons in their two columns.
#include "content/home/hub_menu.h"

#include <utility>

#include "content/widgets/ui_parts.h"
#include "engine/ui/elements.h"

namespace content {

namespace {

// Turns a slot's number into a fixed place on the canvas, so the order of the enum decides the
// layout.
constexpr float kMargin = 16;
constexpr float kTop = 200, kStep = 76;
constexpr float kWidth = 120, kHeight = 64;
constexpr int kPerColumn = 4;

}  // namespace

// The first four slots fill the left column from the top, the next four the right. Character is 4,
// giving the right column at y 200; RightFourth is 7, giving row 3 at y 428.
engine::GameObject& hubMenuButton(engine::World& world, engine::GameObject& canvas, HubSlot slot,
                                  std::string name, std::string label,
                                  std::function<void()> onClick) {
    const int index = static_cast<int>(slot);
    const bool right = index >= kPerColumn;
    const float y = kTop + static_cast<float>(index % kPerColumn) * kStep;
    const float x = right ? engine::Canvas::kWidth - kMargin - kWidth : kMargin;
    return textButton(world, canvas, std::move(name), fromTopLeft(x, y, kWidth, kHeight), "button",
                      std::move(label), std::move(onClick));
}

}  // namespace content
