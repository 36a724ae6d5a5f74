// The hand-over from the level-start banner to the level label when the banner's clip ends.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class destroytext : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> lv;  // the level label that takes the banner's place

    bool message(std::string_view name) override;
    void destroyBegintext();
};

}  // namespace leaf
