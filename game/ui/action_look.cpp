// Switching a button between its own picture and the grey one.
#include "game/ui/action_look.h"

#include <utility>

#include "engine/core/game_object.h"

namespace leaf {

namespace {

constexpr engine::Color kGreyLabel{0.85f, 0.85f, 0.85f, 1};

// The button's own text wins; otherwise the first direct child holding one is taken, and deeper
// descendants are not searched.
engine::UiText* labelOf(engine::GameObject& button) {
    if (auto* own = button.get<engine::UiText>()) return own;
    for (const engine::ObjectHandle& child : button.children())
        if (engine::GameObject* c = child.get())
            if (auto* t = c->get<engine::UiText>()) return t;
    return nullptr;
}

}  // namespace

void ActionLook::update() {
    // An unset `canAct` greys the button too; testing it first keeps the empty std::function from
    // being called, which would throw.
    greyed_ = !(canAct && canAct());
    engine::GameObject& button = gameObject();
    if (auto* image = button.get<engine::UiImage>())
        image->sprite = greyed_ ? std::string(kGreyButtonSprite) : sprite;
    engine::UiText* label = labelOf(button);
    if (!label) return;
    if (greyed_) {
        // Saved only on the first greyed frame: a second save would store the grey itself, and the
        // label could never get its own colour back.
        if (!labelColor_) labelColor_ = label->color;
        label->color = kGreyLabel;
    } else if (labelColor_) {
        label->color = *labelColor_;
        labelColor_.reset();
    }
}

ActionLook& greyUnless(engine::GameObject& button, std::function<bool()> canAct) {
    auto& look = button.add<ActionLook>();
    look.canAct = std::move(canAct);
    if (auto* image = button.get<engine::UiImage>()) look.sprite = image->sprite;
    return look;
}

}  // namespace leaf
