// The run's speed slider: its value, cut to a whole number, is the speed factor of the run
// controller, and its label shows it as "X" and the number.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

struct RunRecord;

class multilayernumber : public engine::Behaviour {
public:
    engine::Ref<engine::UiSlider> mulSlider;
    engine::Ref<engine::UiText> beishu;

    void update() override;

private:
    engine::Ref<RunRecord> run_;  // found at the first frame with a run and kept
};

}  // namespace leaf
