// The boss's weapon: deals the boss's attack, as it was when the weapon first ticked, to the
// hero on every contact that begins; reflections go back into the boss.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class BossAttack : public engine::Behaviour {
public:
    void start() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    // Finds the boss and reads its attack once, at the first frame or at an earlier contact.
    void bind();

    int32_t damage = 0;
    bool bound_ = false;
    engine::ObjectHandle boss_;  // the boss's state-machine object
    HeroRef hero_{*this};
};

}  // namespace leaf
