// The music volume slider, 0 to 100: sets the volume of the audio source on "music" and shows
// the setting as a whole number.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class musiccontrol : public engine::Behaviour {
public:
    engine::Ref<engine::UiSlider> mulSlider;
    engine::Ref<engine::UiText> beishu;

    void update() override;
};

}  // namespace leaf
