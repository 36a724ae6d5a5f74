// The run's speed slider: its value, cut to a whole number, is the speed factor of the run
// controller, and its label shows it as "X" and the number.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "engine/ui/elements.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"

namespace leaf {

class multilayernumber : public engine::Behaviour {
public:
    engine::Ref<engine::UiSlider> mulSlider;
    engine::Ref<engine::UiText> beishu;

    void update() override;

private:
    engine::SceneLink<RunRecord> run_{*this, scenepath::kRunControl};
};

}  // namespace leaf
