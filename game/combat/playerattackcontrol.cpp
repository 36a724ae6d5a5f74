// The hero projectile's flight and its two kinds of contact.
#include "game/combat/playerattackcontrol.h"

#include <string>

#include "engine/core/world.h"
#include "game/combat/hit_rules.h"
#include "game/combat/playerFSM.h"
#include "game/combat/shot_flight.h"

namespace leaf {

void playerattackcontrol::start() {
    world().log().line("弓箭产生");
}

void playerattackcontrol::update() {
    flyHeroShot(gameObject(), Speed, speedFactor(run_, world()), world().time().deltaTime);
}

void playerattackcontrol::onTriggerEnter(engine::GameObject& other) {
    // A shot already spent on one contact, or removed at the right edge, must not strike again.
    if (gameObject().destroyed()) return;
    world().log().line("player arrow" + other.tag);
    // The boss qualifies by its component, whatever its tag.
    if (other.tag != kEnemyTag && !other.get<BossFSM>()) return;
    if (other.destroyed()) return;
    // Without a hero no damage is dealt, yet the shot is still spent.
    if (playerFSM* hero = hero_.get()) applyHeroHit(*hero, other, HeroHitKind::Strike);
    world().destroy(gameObject());
}

void playerattackcontrol::onCollisionEnter(engine::GameObject& other) {
    // The enemy tag is required here; unlike the trigger contact, a BossFSM component without it
    // does not count.
    if (gameObject().destroyed() || other.tag != kEnemyTag || other.destroyed()) return;
    world().log().line("hurt to empty");
    hitMachineOn(other, [this](auto& machine) { machine.behurt(boxattack); });
    world().destroy(gameObject());
}

}  // namespace leaf
