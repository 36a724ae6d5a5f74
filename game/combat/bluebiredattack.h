// The blue companion bird: shots of 800 per level of skill 34 plus the bird bonus, which may
// freeze what they hit; it keeps the run's speed.
#pragma once

#include "game/combat/companion_bird.h"

namespace leaf {

class bluebiredattack : public CompanionBird {
public:
    bluebiredattack();

protected:
    void arm(engine::GameObject& shot) override;
};

}  // namespace leaf
