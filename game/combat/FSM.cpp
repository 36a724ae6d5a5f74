// The enemy's own hit rule: behurt with knock-back of the root and the difficulty's scaling.
#include "game/combat/FSM.h"

#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "game/data/pref_keys.h"

namespace leaf {

namespace {

constexpr float kKnockBack = 0.1f;

// Difficulty 2 and 3 soften every hit an enemy takes, an execution included.
int64_t scaledByDifficulty(int damage, int32_t trouble) {
    if (trouble == 2) return engine::toInt(damage * 0.5);
    if (trouble == 3) return engine::toInt(damage * 0.8);
    return damage;
}

}  // namespace

void FSM::behurt(int damage, int /*attacktemp*/) {
    if (damage == -1) damage = parameter.health;
    if (ignoresHit()) return;
    log("damage");
    root().transform.localPosition.x += kKnockBack;
    loseFlooredHealth(scaledByDifficulty(damage, world().store().getInt(prefkey::trouble)));
}

}  // namespace leaf
