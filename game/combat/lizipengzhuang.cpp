// The damaging particle effect.
#include "game/combat/lizipengzhuang.h"

#include "engine/core/world.h"
#include "game/combat/hit_targets.h"

namespace leaf {

namespace {
constexpr int kParticleDamage = 10;
}  // namespace

void lizipengzhuang::onParticleCollision(engine::GameObject& other) {
    // Contacts that arrive after the effect is spent, in the same frame, must not hurt a second
    // enemy.
    if (gameObject().destroyed() || other.destroyed()) return;
    world().log().line("tag" + other.tag);
    if (other.tag != kEnemyTag) return;
    hitMachineOn(other, [](auto& machine) { machine.skillbehurt(kParticleDamage); });
    // An object with the enemy tag spends the effect even when it carries no machine to hurt.
    world().destroy(gameObject());
}

}  // namespace leaf
