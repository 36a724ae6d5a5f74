// The battle-mode area: the goblin's spawn, and the scenery stopped and started around a fight.
#include "game/run/runcontrol.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/combat/hit_targets.h"
#include "game/run/ScarecrowMove.h"
#include "game/run/envcontrol.h"
#include "game/run/ground_control.h"

namespace leaf {

namespace {

constexpr engine::Vec3 kGoblinAt{18, -2.5f, 0};
constexpr engine::Vec3 kGoblinTurn{0, 180, 0};
constexpr std::string_view kAnimState = "AnimState";
constexpr int kAnimFight = 1;
constexpr int kAnimWalk = 2;

// Only the scrolling component is switched, not its object, so the strip stays on the road while
// it stands still. An empty handle or an object without a ground_control is passed over.
void setScrolling(engine::ObjectHandle strip, bool on) {
    if (engine::GameObject* o = strip.get())
        if (auto* g = o->get<ground_control>()) g->enabled = on;
}

void setAnimState(engine::ObjectHandle character, int value) {
    if (engine::GameObject* o = character.get())
        if (auto* a = o->getInChildren<engine::Animator>()) a->setInteger(kAnimState, value);
}

envcontrol* spawnerOf(engine::ObjectHandle env) {
    engine::GameObject* o = env.get();
    return o ? o->get<envcontrol>() : nullptr;
}

}  // namespace

void runcontrol::update() {
    RefreshEmpty();
}

// battlemode doubles as the spawn latch. The first update spawns a goblin and sets it, and later
// updates return at once until endattackmode clears it. It is set even when no Goblin template is
// assigned, so the branch runs once per fight either way.
void runcontrol::RefreshEmpty() {
    if (battlemode || BossBattle) return;
    if (Goblin) world().instantiate(Goblin, kGoblinAt, kGoblinTurn);
    battlemode = true;
}

void runcontrol::onTriggerEnter(engine::GameObject& other) {
    world().log().line("11111" + other.name());
    if (other.tag == kEnemyTag) inattackmode(other);
}

// After a spawn battlemode is already true here; stopenv is the flag that turns true only on
// contact, so Getstopenv tells a goblin still approaching from a fight that has begun.
void runcontrol::inattackmode(engine::GameObject& other) {
    setScrolling(ground, false);
    setScrolling(floor, false);
    // An enemy without a carrier's walk simply stands where it entered.
    if (auto* walk = other.get<ScarecrowMove>()) walk->enabled = false;
    setAnimState(player, kAnimFight);
    if (envcontrol* spawner = spawnerOf(env)) spawner->stop_switch();
    stopenv = true;
    battlemode = true;
}

// Undoes inattackmode except for the enemy's walk, which stays off. Clearing battlemode also lets
// the next update spawn another goblin.
void runcontrol::endattackmode() {
    setScrolling(ground, true);
    setScrolling(floor, true);
    setAnimState(player, kAnimWalk);
    if (envcontrol* spawner = spawnerOf(env)) spawner->start_switch();
    stopenv = false;
    battlemode = false;
}

}  // namespace leaf
