// The shard exchange (skinDHcontrol): ten hero-skin shards buy skin 5.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class skinDHcontrol : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> HeroStrone;  // shows the shard balance
    engine::Ref<engine::UiText> buttonshow;  // the exchange button's text
    engine::ObjectHandle herocontrol;        // the object carrying skins

    void update() override;
    // 1 exchanges ten shards for skin 5 while it is not owned; other numbers do nothing.
    void unlockskin(int32_t number);
    // Whether exchange `number` would buy its skin now.
    bool canUnlock(int32_t number) const;
};

}  // namespace leaf
