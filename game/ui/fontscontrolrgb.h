// A floating text that fades from its start colour towards white: full red and opacity, and a
// little more green and blue every frame, so the fade follows the frame rate, not the clock.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

namespace leaf {

class fontscontrolrgb : public engine::Behaviour {
public:
    engine::Ref<engine::WorldText> rgb;  // the object's own text, taken at the first frame

    void start() override;
    void update() override;
};

}  // namespace leaf
