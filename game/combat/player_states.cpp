// The hero's four states.
#include "game/combat/player_states.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/combat/run_hooks.h"

namespace leaf {

namespace {

void playClip(playerFSM& m, std::string_view clip) {
    if (engine::Animator* a = m.animatorOf()) a->play(clip);
}

void setSpeed(playerFSM& m, float speed) {
    if (engine::Animator* a = m.animatorOf()) a->speed = speed;
}

// Death is tested first in every state and ends the update: nothing leads out of it.
bool enterDeathIfDead(playerFSM& m, const playerParameter& p) {
    // Zero already counts as dead, which is where behurt stops a fatal hit.
    if (p.health > 0) return false;
    m.TransitionState(playerStateType::Death);
    return true;
}

}  // namespace

// parameter is bound to the machine's own record, so the machine must outlive its states.
playerStateBase::playerStateBase(playerFSM& machine)
    : manager(machine), parameter(machine.parameter) {}

void playerIdleState::OnEnter() {
    setSpeed(manager, manager.multiplier());
    playClip(manager, "idle");
}

// Death is the only way out that this state takes by itself.
void playerIdleState::OnUpdate() {
    enterDeathIfDead(manager, parameter);
}

void playerAttackState::OnEnter() {
    // The cast keeps the fraction: attack speed 150 at run factor 2 plays the clip at 1.5 * 2 = 3
    // times speed.
    setSpeed(manager, static_cast<float>(parameter.attackspeed) / 100.0f * manager.multiplier());
    playClip(manager, manager.attackAnimation());
    parameter.move = false;
}

// Both ways back to Run are tested in one update, so Run can be entered twice.
void playerAttackState::OnUpdate() {
    // Without this return, the checks below could move a dead hero on to Run.
    if (enterDeathIfDead(manager, parameter)) return;
    // With no animator, info keeps its last reading.
    if (engine::Animator* a = manager.animatorOf()) info = a->currentState();
    if (info.normalizedTime >= 0.95f) manager.TransitionState(playerStateType::Run);
    if (!manager.targetInReach()) {
        manager.world().log().line("player run");
        manager.TransitionState(playerStateType::Run);
    }
}

void playerRunState::OnEnter() {
    playClip(manager, "run");
    parameter.move = true;
}

void playerRunState::OnUpdate() {
    // Set on every update, so a changed run factor takes effect mid-run and the playback speed
    // left by Attack is replaced.
    setSpeed(manager, manager.multiplier());
    if (enterDeathIfDead(manager, parameter)) return;
    if (manager.targetInReach()) {
        manager.world().log().line("playero");
        manager.TransitionState(playerStateType::Attack);
    }
}

void playerdeadthState::OnEnter() {
    playClip(manager, "dead");
    // Settling belongs to entry because this state's update is empty.
    if (RunSettler* run = manager.settler()) run->settle();
}

}  // namespace leaf
