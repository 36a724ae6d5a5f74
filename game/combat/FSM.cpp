// The enemy machine: first frame, tick, behurt with knock-back and difficulty, and what its
// states ask of the root's walker.
#include "game/combat/FSM.h"

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/combat/emptymove.h"
#include "game/combat/enemy_states.h"
#include "game/data/pref_keys.h"

namespace leaf {

namespace {

constexpr float kKnockBack = 0.1f;
constexpr float kChaseOffsetX = 0.2f;
constexpr float kRemovalDelay = 0.4f;

// Difficulty 2 and 3 soften every hit an enemy takes, an execution included.
int64_t scaledByDifficulty(int damage, int32_t trouble) {
    if (trouble == 2) return engine::toInt(damage * 0.5);
    if (trouble == 3) return engine::toInt(damage * 0.8);
    return damage;
}

}  // namespace

void FSM::start() {
    startUnit();
    if (engine::GameObject* r = gameObject().parent()) walker_ = r->ref<emptymove>();
    buildStates<IdleState, AttackState, RunState, deadthState, ChaseState>(*this, states);
    TransitionState(StateType::Idle);
}

void FSM::update() {
    tickUnit();
    if (currentState) currentState->OnUpdate();
}

void FSM::TransitionState(StateType type) {
    switchState(states, currentState, currentType_, type);
}

void FSM::behurt(int damage, int /*attacktemp*/) {
    if (damage == -1) damage = parameter.health;
    if (ignoresHit()) return;
    log("damage");
    engine::GameObject& r = root();
    r.transform.localPosition.x += kKnockBack;
    loseFlooredHealth(scaledByDifficulty(damage, world().store().getInt(prefkey::trouble)));
}

engine::GameObject& FSM::root() {
    engine::GameObject* r = gameObject().parent();
    return r ? *r : gameObject();
}

void FSM::chaseStep() {
    chaseHero(root(), kChaseOffsetX);
}

void FSM::holdWalker() {
    if (emptymove* w = walker_.get()) w->move = false;
}

void FSM::removeAfterDeath() {
    if (emptymove* w = walker_.get()) w->empty_Destroy(kRemovalDelay, gameObject());
}

}  // namespace leaf
