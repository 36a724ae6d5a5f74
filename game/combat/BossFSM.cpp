// The boss machine: first frame, tick, behurt's 80 % rule, and what its states ask of the walker
// on the boss's own object.
#include "game/combat/BossFSM.h"

#include <string>

#include "engine/core/world.h"
#include "game/combat/Bossmove.h"
#include "game/combat/boss_states.h"

namespace leaf {

namespace {

constexpr float kRemovalDelay = 0.4f;

}  // namespace

void BossFSM::start() {
    startUnit();
    walker_ = gameObject().ref<Bossmove>();
    buildStates<BossIdleState, BossAttackState, BossRunState, BossdeadthState, BossChaseState>(
        *this, states);
    TransitionState(BossStateType::Idle);
}

void BossFSM::update() {
    tickUnit();
    if (currentState) currentState->OnUpdate();
}

void BossFSM::TransitionState(BossStateType type) {
    switchState(states, currentState, currentType_, type);
}

// Every difficulty alike: the boss's own 80 % rule replaces the enemies' scaling.
void BossFSM::behurt(int damage) {
    if (damage == -1) damage = parameter.health;
    if (ignoresHit()) return;
    log("Boss damage:" + std::to_string(damage));
    loseFlooredHealth(engine::toInt(damage * 0.8));
}

// The boss runs onto the hero's own point, while its walk aims beside the hero.
void BossFSM::chaseStep() {
    chaseHero(gameObject(), 0);
}

void BossFSM::holdWalker() {
    if (Bossmove* w = walker_.get()) w->move = false;
}

void BossFSM::removeAfterDeath() {
    if (Bossmove* w = walker_.get()) w->empty_Destroy(kRemovalDelay, gameObject());
}

}  // namespace leaf
