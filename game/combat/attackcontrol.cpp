// The hero's melee hit object.
#include "game/combat/attackcontrol.h"

#include "engine/core/world.h"
#include "game/combat/hit_rules.h"
#include "game/combat/playerFSM.h"
#include "game/combat/shot_flight.h"

namespace leaf {

void attackcontrol::update() {
    removedAtRightEdge(gameObject());
}

// The object is not destroyed on contact, so one strike can hit several enemies, once for each
// contact that begins.
void attackcontrol::onTriggerEnter(engine::GameObject& other) {
    if (gameObject().destroyed()) return;
    world().log().line(other.tag);
    if (other.tag != kEnemyTag) return;
    if (playerFSM* hero = hero_.get()) applyHeroHit(*hero, other, HeroHitKind::Strike);
}

// Passes the two named messages on to the hero; the result tells whether the name was known, not
// whether a hero was there to receive it.
bool attackcontrol::message(std::string_view name) {
    if (name == "jinzhan")
        jinzhan();
    else if (name == "jinzhanend")
        jinzhanend();
    else
        return false;
    return true;
}

void attackcontrol::jinzhan() {
    if (playerFSM* hero = hero_.get()) hero->jinzhan();
}

void attackcontrol::jinzhanend() {
    if (playerFSM* hero = hero_.get()) hero->jinzhan_end();
}

}  // namespace leaf
