// A chest carrier on the road: it walks towards the hero while the hero walks, and gives the hero
// one chest when it touches the hero or when it has passed by.
#pragma once

#include "engine/core/component.h"
#include "game/combat/hit_targets.h"
#include "game/run/hero_link.h"

namespace leaf {

class ScarecrowMove : public engine::Behaviour {
private:
    HeroLink player{*this};

public:
    float chaseSpeed = 0;

    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    // One chest for the hero and the carrier goes; a carrier gives only once.
    void deliver();

    RunRecordRef run_{*this};
};

}  // namespace leaf
