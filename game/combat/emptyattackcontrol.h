// An enemy's weapon: deals the enemy's attack, as it was when the weapon first ticked, to the
// hero on every contact that begins; reflections go back into that enemy.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class emptyattackcontrol : public engine::Behaviour {
public:
    int32_t damage = 0;

    void start() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    // Reads the owner's attack once, at the first frame or at a contact that comes earlier.
    void bind();

    bool bound_ = false;
    engine::ObjectHandle owner_;  // the enemy's state-machine object
    HeroRef hero_{*this};
};

}  // namespace leaf
