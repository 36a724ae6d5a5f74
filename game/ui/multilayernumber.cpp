// Writing the slider's factor into gamecontrol on "Main Camera".
#include "game/ui/multilayernumber.h"

#include <string>

#include "engine/core/world.h"
#include "engine/util/math.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace leaf {

void multilayernumber::update() {
    engine::UiSlider* slider = mulSlider.get();
    if (!slider) return;
    const int32_t factor = engine::toInt(slider->value);
    if (auto* run = world().findComponent<gamecontrol>(scenepath::kRunControl))
        run->setSpeed(factor);
    if (engine::UiText* label = beishu.get()) label->text = "X" + std::to_string(factor);
}

}  // namespace leaf
