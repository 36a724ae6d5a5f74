// The boss's own hit rule: 80 % of every hit, no knock-back.
#include "game/combat/BossFSM.h"

#include <string>

#include "engine/core/world.h"

namespace leaf {

// Every difficulty alike: the boss's own 80 % rule replaces the enemies' scaling.
void BossFSM::behurt(int damage) {
    if (damage == -1) damage = parameter.health;
    if (ignoresHit()) return;
    log("Boss damage:" + std::to_string(damage));
    loseFlooredHealth(engine::toInt(damage * 0.8));
}

}  // namespace leaf
