// The blue bird's shot: flies like a hero projectile and on a solid contact with an enemy deals
// boxattack, freezing the target one time in five.
#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class blueattack : public engine::Behaviour {
public:
    int32_t boxattack = 0;
    float Speed = 0;

    void start() override;
    void update() override;
    void onCollisionEnter(engine::GameObject& other) override;

private:
    HeroRef hero_{*this};
    RunRecordRef run_{*this};
    engine::Ref<engine::Animator> animator_;
};

}  // namespace leaf
