// The red companion bird: shots of 1000 per level of skill 33 plus the bird bonus, hastened by
// the bird attack speed, whose excess over the cap it turns into bird damage.
#pragma once

#include "game/combat/companion_bird.h"

namespace leaf {

class biredattack : public CompanionBird {
public:
    biredattack();

protected:
    void arm(engine::GameObject& shot) override;
};

}  // namespace leaf
