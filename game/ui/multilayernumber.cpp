// Writing the slider's factor into the run's speed.
#include "game/ui/multilayernumber.h"

#include <string>

#include "engine/core/world.h"
#include "engine/util/math.h"
#include "game/data/run_record.h"

namespace leaf {

void multilayernumber::update() {
    engine::UiSlider* slider = mulSlider.get();
    if (!slider) return;
    const int32_t factor = engine::toInt(slider->value);
    // The speed and the label are written independently, so a missing one doesn't hold up the
    // other; without a slider both keep what they last had.
    if (RunRecord* run = run_.get()) setRunSpeed(*run, world(), factor);
    if (engine::UiText* label = beishu.get()) label->text = "X" + std::to_string(factor);
}

}  // namespace leaf
