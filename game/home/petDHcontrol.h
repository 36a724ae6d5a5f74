// The pet purchase page (petDHcontrol): the pet-stone balance and the twelve purchase buttons.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/data/pref_keys.h"

namespace leaf {

class petDHcontrol : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> petstrone;  // shows the pet-stone balance
    std::array<engine::Ref<engine::UiText>, prefkey::kPetCount> buttonshow;
    engine::ObjectHandle petcontrol;  // the object carrying petscontrol

    void start() override;
    void update() override;

    // Buys pet `number` (1 to 12) when it is not owned and the stones pay for it.
    void unlockpets(int32_t number);
    // Whether the purchase button of pet `number` would buy it now.
    bool canUnlock(int32_t number) const;
};

}  // namespace leaf
