// The music volume slider, 0 to 100: sets the volume of the run's music and shows the setting as
// a whole number.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"

namespace engine {
class AudioSource;
}

namespace leaf {

class musiccontrol : public engine::Behaviour {
public:
    engine::Ref<engine::UiSlider> mulSlider;
    engine::Ref<engine::UiText> beishu;

    musiccontrol();
    ~musiccontrol() override;
    void update() override;

private:
    engine::SceneLink<engine::AudioSource> music_;
};

}  // namespace leaf
