// A unit's walk toward the hero while the hero runs.
#include "game/combat/unit_walker.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/combat/unit_machine.h"

namespace leaf {

void UnitWalker::update() {
    playerFSM* hero = player.get();
    if (!hero || !hero->parameter.move) return;
    float step = chaseSpeed * speedFactor(GameControl, world()) * 2 * world().time().deltaTime;
    approachHero(gameObject(), *hero, walkOffsetX_, step);
}

}  // namespace leaf
