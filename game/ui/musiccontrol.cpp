// Turning the slider's setting into the music's volume.
#include "game/ui/musiccontrol.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/util/math.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {

constexpr float kFullSetting = 100;

}  // namespace

musiccontrol::musiccontrol() : music_(*this, scenepath::kMusic) {}
// Defaulted here rather than in the header, which only forward-declares AudioSource.
musiccontrol::~musiccontrol() = default;

void musiccontrol::update() {
    engine::UiSlider* slider = mulSlider.get();
    if (!slider) return;
    // The volume keeps the fraction that the label drops: a setting of 50 gives 0.5, and 49.5
    // gives 0.495.
    if (engine::AudioSource* music = music_.shown()) music->volume = slider->value / kFullSetting;
    if (engine::UiText* label = beishu.get())
        label->text = std::to_string(engine::toInt(slider->value));
}

}  // namespace leaf
