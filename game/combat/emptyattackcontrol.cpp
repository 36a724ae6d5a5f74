// The enemy weapon's hit on the hero.
#include "game/combat/emptyattackcontrol.h"

#include <string>

#include "engine/core/world.h"
#include "game/combat/FSM.h"
#include "game/combat/hit_rules.h"
#include "game/combat/playerFSM.h"

namespace leaf {

namespace {
// The weapon hangs this many levels below the enemy's state-machine object.
constexpr int kWeaponDepth = 8;
}  // namespace

void emptyattackcontrol::start() {
    bind();
}

void emptyattackcontrol::bind() {
    if (bound_) return;
    bound_ = true;
    if (engine::GameObject* unit = ancestor(gameObject(), kWeaponDepth))
        if (FSM* enemy = unit->get<FSM>()) {
            owner_ = unit->handle();
            damage = enemy->parameter.attack;
        }
    world().log().line("zhanshi damage:" + std::to_string(damage));
}

void emptyattackcontrol::onTriggerEnter(engine::GameObject& other) {
    if (gameObject().destroyed()) return;
    bind();
    world().log().line("empty" + other.tag);
    if (other.tag != kHeroTag) return;
    world().log().line("hurt to player");
    if (playerFSM* hero = hero_.get()) applyEnemyHit(*hero, damage, owner_);
}

}  // namespace leaf
