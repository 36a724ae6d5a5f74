// The hero's hit on an enemy or boss, and an enemy's or boss's hit on the hero.
#include "game/combat/hit_rules.h"

#include <string>

#include "engine/core/world.h"
#include "game/combat/floating_number.h"
#include "game/combat/hit_targets.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_math.h"

namespace leaf {

namespace {

constexpr int32_t kExecuted = -1;

bool hasMachine(const engine::GameObject& target) {
    return !target.destroyed() && (target.get<FSM>() || target.get<BossFSM>());
}

void strike(engine::GameObject& target, int32_t damage) {
    hitMachineOn(target, [damage](auto& machine) { machine.behurt(damage); });
}

// The number over a struck enemy says what it lost, after its own rules softened the hit; a hit
// that took nothing (a dodge, a frozen target, a dead one) shows none.
void showLoss(UnitMachine& machine, int64_t before, bool critical) {
    const int64_t lost = before - machine.record().health;
    if (lost <= 0) return;
    const std::string text = "-" + std::to_string(lost) + (critical ? "!" : "");
    spawnFloatingNumber(machine.world(), machine.floatpoint, machine.gameObject().position(), &text,
                        critical ? NumberKind::Crit : NumberKind::Hit);
}

// Whatever the size of the hero's reflection stat, the attacker takes back its own full attack.
void reflect(engine::ObjectHandle attacker, int32_t D) {
    if (engine::GameObject* shooter = attacker.get()) strike(*shooter, D);
}

}  // namespace

int32_t heroHitDamage(playerFSM& hero, bool* critical) {
    const playerParameter& p = hero.parameter;
    int64_t base = engine::satAdd(p.attack, p.attacktemp);
    int32_t d = engine::toInt(static_cast<float>(base) * p.damage);
    // The chance is a fraction, so it is scaled to the draw's percent before comparing.
    if (p.bowattack != 0) {
        int c = hero.world().random().range(1, 100);
        const bool doubled = p.bowattack * 100.0f > static_cast<float>(c);
        if (doubled) d = engine::clamp32(int64_t{d} * 2);
        if (critical) *critical = doubled;
    }
    // 10 x 0.01 in float is a shade below 0.1, so a steal of 10 % on 1260 heals 125.
    if (p.vampire != 0)
        hero.addblood(engine::toInt(static_cast<float>(p.vampire) * 0.01f * static_cast<float>(d)));
    return d;
}

void applyHeroHit(playerFSM& hero, engine::GameObject& target, HeroHitKind kind) {
    if (!hasMachine(target)) return;
    int r = hero.world().random().range(0, 100);
    if (r < hero.parameter.execution) {
        strike(target, kExecuted);
        if (kind == HeroHitKind::MeleeWindow) return;
    }
    if (kind == HeroHitKind::Strike) hero.world().log().line("hurt to empty");
    // The execution may have ended the target's part in the frame.
    if (!hasMachine(target)) return;
    bool critical = false;
    const int32_t d = heroHitDamage(hero, &critical);
    hitMachineOn(target, [&](auto& machine) {
        const int64_t before = machine.record().health;
        machine.behurt(d);
        showLoss(machine, before, critical);
    });
}

void applyEnemyHit(playerFSM& hero, int32_t D, engine::ObjectHandle attacker) {
    const playerParameter& p = hero.parameter;
    int b = hero.world().random().range(1, 100);
    if (b <= p.miss) {
        hero.behurt(0);
        reflect(attacker, D);
        return;
    }
    if (p.Defensive < D) {
        int64_t through = D;
        takeFrom(through, p.Defensive);
        hero.behurt(engine::clamp32(through));
        if (p.behurt != 0) reflect(attacker, D);
        return;
    }
    hero.behurt(1);
    if (p.behurt >= 1) reflect(attacker, D);
}

}  // namespace leaf
