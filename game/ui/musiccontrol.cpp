// Turning the slider's setting into the music's volume.
#include "game/ui/musiccontrol.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/util/math.h"

namespace leaf {

namespace {

// Each frame carries the slider's setting to the music's volume and to the label. The audio source
// is looked up by name every time, and the label is written even when none is found.
constexpr float kFullSetting = 100;

}  // namespace

void musiccontrol::update() {
    engine::UiSlider* slider = mulSlider.get();
    if (!slider) return;
    // A setting of 50 gives volume 0.5, while the label shows 50.
    if (auto* music = world().findComponent<engine::AudioSource>("music"))
        music->volume = slider->value / kFullSetting;
    if (engine::UiText* label = beishu.get())
        label->text = std::to_string(engine::toInt(slider->value));
}

}  // namespace leaf
