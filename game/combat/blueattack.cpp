// The blue bird's shot.
#include "game/combat/blueattack.h"

#include "engine/core/world.h"
#include "game/combat/birds.h"
#include "game/combat/playerFSM.h"
#include "game/combat/shot_flight.h"

namespace leaf {

namespace {
// A draw of 0 … 9 at or below this freezes: two draws in ten.
constexpr int kFreezeAtMost = 1;
}  // namespace

void blueattack::start() {
    animator_ = gameObject().ref<engine::Animator>();
}

void blueattack::update() {
    float factor = speedFactor(run_, world());
    if (playerFSM* hero = hero_.get()) {
        // The cap runs before the haste is read: a callattackspeed of 503 is first cut to 500,
        // with 150 added to callattackadd, and the animation then runs at 5 plus factor. Without a
        // hero the shot still flies.
        capBirdAttackSpeed(hero->parameter);
        if (engine::Animator* a = animator_.get()) a->speed = birdHaste(hero->parameter, factor);
    }
    flyHeroShot(gameObject(), Speed, factor, world().time().deltaTime);
}

void blueattack::onCollisionEnter(engine::GameObject& other) {
    // A shot already marked destroyed ignores further contacts, so it is spent on one enemy.
    if (gameObject().destroyed() || other.tag != kEnemyTag || other.destroyed()) return;
    world().log().line("hurt to empty");
    bool freezes = world().random().range(0, 10) <= kFreezeAtMost;
    // Damage comes before the freeze, since a frozen target may lose nothing to a hit.
    hitMachineOn(other, [&](auto& machine) {
        machine.behurt(boxattack);
        if (freezes) machine.bingskill();
    });
    world().destroy(gameObject());
}

}  // namespace leaf
