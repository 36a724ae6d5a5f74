// The hero's per-frame upkeep: pet bonuses that follow their base stats, the melee window,
// stat bounds and the conversions of overflow, kill-counting tools, stat conversions,
// regeneration, the temporary attack, and the weapon in hand.
#include <algorithm>
#include <limits>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_format.h"
#include "game/combat/stat_math.h"
#include "game/data/save.h"

namespace leaf {

namespace {

using P = playerParameter;

// Attack speed from everything but the pet stops here; each point beyond becomes 10 attack.
constexpr int32_t kAttackSpeedCap = 300;
constexpr int32_t kAttackPerSpeedPoint = 10;
constexpr float kDamageFreeCap = 0.8f;

// Takes out what the pet added last frame and adds its share of the base as it is now, so that
// every other change to the base is scaled too. A bonus of 0 leaves the stat alone.
template <class Stat>
bool followBase(float bonus, Stat& stat, int32_t& added) {
    if (bonus == 0) return false;
    takeFrom(stat, added);
    added = engine::toInt(bonus * static_cast<float>(stat) / 100.0f);
    addTo(stat, added);
    return true;
}

struct KillTool {
    int32_t P::*count;
    std::vector<int32_t> P::*counters;
    int32_t kills;
    void (*grant)(P&);
};

constexpr KillTool kKillTools[] = {
    {&P::killtoolsNumber, &P::killNumber, 100, [](P& p) { addTo(p.attackspeed, 1); }},
    {&P::killAddbooldToolsNumber, &P::killAddbooldNumber, 20,
     [](P& p) { addTo(p.maxhealth, 100); }},
    {&P::killAdddamageToolsNumber, &P::killAdddamageNumber, 50, [](P& p) { p.damage += 0.01f; }},
    {&P::killAddDefToolsNumber, &P::killAddDefNumber, 10, [](P& p) { addTo(p.Defensive, 2); }},
};

// One stat paid into another per stack. The target changes only when the stack count does, and
// then by the per-stack amount of this frame for the old and the new stacks alike.
template <class Last, class Target>
void convert(int32_t stacks, int64_t source, int64_t perPoint, int64_t cap, int64_t& amount,
             Last& applied, Target& target) {
    if (stacks == 0) return;
    amount = std::min(source / perPoint, cap);
    if (stacks == applied) return;
    takeFrom(target, satMul(amount, applied));
    addTo(target, satMul(amount, stacks));
    applied = stacks;
}

}  // namespace

void playerFSM::followPetBonuses() {
    if (followBase(attackPushI, parameter.attack, lastattack)) {
        engine::Log& log = world().log();
        log.line("parameter.attack:" + std::to_string(parameter.attack));
        log.line("lastattack:" + std::to_string(lastattack));
        log.line("attackPushI:" + floatText(attackPushI));
    }
    followBase(defPushI, parameter.Defensive, lastdef);
    followBase(bloodPushI, parameter.maxhealth, lastblood);
    followBase(attackspeedPushI, parameter.attackspeed, lastattackspeed);
}

// The window stays open through the tick that uses up its time and closes on the next one,
// even when the animation never closes it.
void playerFSM::tickMeleeWindow() {
    if (jinzhanAttack != 1) return;
    if (jinzhantime > 0) {
        jinzhantime -= world().time().deltaTime;
        return;
    }
    jinzhantime = 0.01f;
    world().log().line("jinzhan attack end");
    jinzhanAttack = 0;
}

void playerFSM::capAttackSpeed() {
    int64_t own = int64_t{parameter.attackspeed} - lastattackspeed;
    if (own <= kAttackSpeedCap) return;
    world().log().line("attack++speed");
    addTo(parameter.attack, own * kAttackPerSpeedPoint - kAttackSpeedCap * kAttackPerSpeedPoint);
    parameter.attackspeed = engine::clamp32(int64_t{lastattackspeed} + kAttackSpeedCap);
}

// Reduction beyond the cap turns into defence, one point per whole tenth; less is lost.
void playerFSM::capDamageFree() {
    if (parameter.damageFree <= kDamageFreeCap) return;
    addTo(parameter.Defensive,
          engine::toInt64((static_cast<double>(parameter.damageFree) - 0.8) * 10.0));
    parameter.damageFree = kDamageFreeCap;
}

void playerFSM::payKillTools() {
    for (const KillTool& tool : kKillTools) {
        std::vector<int32_t>& counters = parameter.*tool.counters;
        size_t owned = static_cast<size_t>(std::max(parameter.*tool.count, 0));
        owned = std::min(owned, counters.size());
        for (size_t i = 0; i < owned; ++i) {
            if (counters[i] < tool.kills) continue;
            tool.grant(parameter);
            counters[i] = 0;
        }
    }
}

void playerFSM::convertStats() {
    P& p = parameter;
    convert(p.dog, p.maxhealth, 1000, 100, p.dogaddnumber, p.dogaddnumberpre, p.attack);
    convert(p.hema, p.attack, 500, 50, p.hemaaddnumber, p.hemaaddnumberpre, p.Defensive);
    convert(p.panda, p.Defensive, 400, 10, p.pandaaddnumber, p.pandaaddnumberpre, p.attackspeed);
}

// The interval shrinks with the speed factor, so a faster game also heals faster.
void playerFSM::regenerate() {
    if (parameter.reply <= 0) return;
    const float m = multiplier();
    float interval = m > 0 ? 1.0f / m : std::numeric_limits<float>::infinity();
    if (replytime < interval) return;
    addblood(parameter.reply);
    replytime = 0;
}

void playerFSM::tickTemporaryAttack() {
    if (parameter.attacktemp == 0) return;
    if (parameter.attacktemptime <= 0)
        parameter.attacktemp = 0;
    else
        parameter.attacktemptime -= world().time().deltaTime;
}

// The equipped weapon decides the reach: bows and staves shoot from afar, the rest strike close.
// Without one the skin's weapon decides it, and with neither the reach stays as it is.
void playerFSM::holdWeapon() {
    auto hold = [&](const std::string& sprite) {
        if (engine::GameObject* hand = weapons.get())
            if (auto* r = hand->get<engine::SpriteRenderer>()) r->sprite = sprite;
    };
    if (const Weaponsinfo* w = equippedWeapon()) {
        hold(w->icon);
        parameter.attackArea = w->Wtype == Wtype::Staff || w->Wtype == Wtype::Bow ? 3.0f : 0.3f;
        return;
    }
    const save* c = carried_.get();
    if (!c || c->player_itemList11.empty()) return;
    hold(c->player_itemList11);
    parameter.attackArea = c->player_itemList11 == "Sword_2" ? 0.3f : 3.0f;
}

}  // namespace leaf
