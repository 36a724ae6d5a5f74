// A hero projectile (and the red bird's shot): flies right and climbs; a trigger contact deals
// the hero's full hit, a solid contact the fixed boxattack; either way the shot is spent.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class playerattackcontrol : public engine::Behaviour {
public:
    int32_t boxattack = 0;  // what a solid contact deals
    float Speed = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;
    void onCollisionEnter(engine::GameObject& other) override;

private:
    HeroRef hero_{*this};
    RunRecordRef run_{*this};
};

}  // namespace leaf
