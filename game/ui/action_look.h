// A button that shows whether its action can happen now: its own picture while it can, the grey
// button while it cannot (too few leaves, stones or shards, an empty name). The look is all it
// changes: a press still reaches the rule, which then does nothing, as it always did.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/elements.h"

namespace engine {
class GameObject;
}

namespace leaf {

inline constexpr const char* kGreyButtonSprite = "button_grey";

class ActionLook : public engine::Behaviour {
public:
    std::function<bool()> canAct;  // asked every frame
    std::string sprite;            // the button's picture while its action can happen

    void update() override;
    bool greyed() const { return greyed_; }

private:
    bool greyed_ = false;
    std::optional<engine::Color> labelColor_;  // the label's own colour, kept while greyed
};

// Greys `button` (an image with its label) whenever `canAct` answers false.
ActionLook& greyUnless(engine::GameObject& button, std::function<bool()> canAct);

}  // namespace leaf
