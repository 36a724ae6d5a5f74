// The hero's melee hit object: every enemy it begins to touch takes the hero's full hit, and
// it stays to hit the next one. Its animation events open and close the hero's melee window.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class attackcontrol : public engine::Behaviour {
public:
    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;
    bool message(std::string_view name) override;

    void jinzhan();
    void jinzhanend();

private:
    HeroRef hero_{*this};
};

}  // namespace leaf
