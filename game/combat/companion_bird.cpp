// The companion birds' shared tick and shot.
#include "game/combat/companion_bird.h"

#include "engine/core/world.h"
#include "game/combat/birds.h"
#include "game/combat/playerFSM.h"

namespace leaf {

void CompanionBird::start() {
    animator_ = gameObject().ref<engine::Animator>();
    if (playerFSM* hero = hero_.get()) recomputeDamage(*hero);
}

void CompanionBird::update() {
    playerFSM* hero = hero_.get();
    if (!hero) return;
    float factor = speedFactor(run_, world());
    if (kind_.hastedByCallSpeed) capBirdAttackSpeed(hero->parameter);
    if (engine::Animator* a = animator_.get())
        a->speed = kind_.hastedByCallSpeed ? birdHaste(hero->parameter, factor) : factor;
    recomputeDamage(*hero);
}

bool CompanionBird::message(std::string_view name) {
    if (name != "attack") return false;
    attack();
    return true;
}

void CompanionBird::attack() {
    if (!attackbox || gameObject().destroyed()) return;
    // An event in the bird's very first frame comes before its first tick has set the damage.
    if (!started())
        if (playerFSM* hero = hero_.get()) recomputeDamage(*hero);
    arm(world().instantiate(attackbox, kind_.shotFrom));
}

void CompanionBird::recomputeDamage(const playerFSM& hero) {
    attacknumber = birdShotDamage(hero.parameter.callattackadd, kind_.damagePerLevel,
                                  skillLevel(hero.skills, kind_.skill));
}

}  // namespace leaf
