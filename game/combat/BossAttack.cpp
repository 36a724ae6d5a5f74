// The boss weapon's hit on the hero.
#include "game/combat/BossAttack.h"

#include <string>

#include "engine/core/world.h"
#include "game/combat/BossFSM.h"
#include "game/combat/hit_rules.h"
#include "game/combat/playerFSM.h"

namespace leaf {

namespace {
// The weapon hangs six levels below the boss, or seven in rigs that put a pelvis bone there.
constexpr int kWeaponDepth = 6;
constexpr std::string_view kPelvisBone = "Rogue_pelvis_01";
}  // namespace

void BossAttack::start() {
    bind();
}

void BossAttack::bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* sixth = ancestor(gameObject(), kWeaponDepth);
    if (!sixth) return;
    engine::GameObject* unit = sixth->name() == kPelvisBone ? sixth->parent() : sixth;
    world().log().line("Bossname" + sixth->name());
    if (BossFSM* boss = unit ? unit->get<BossFSM>() : nullptr) {
        boss_ = unit->handle();
        damage = boss->parameter.attack;
    }
    world().log().line("zhanshi damage:" + std::to_string(damage));
}

void BossAttack::onTriggerEnter(engine::GameObject& other) {
    if (gameObject().destroyed()) return;
    bind();
    world().log().line("empty" + other.tag);
    if (other.tag != kHeroTag) return;
    world().log().line("Boss hurt to player");
    if (playerFSM* hero = hero_.get()) applyEnemyHit(*hero, damage, boss_);
}

}  // namespace leaf
