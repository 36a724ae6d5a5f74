// The hero's health: the hits it takes after its damage reduction, healing, the health bar and
// the floating numbers.
#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "game/combat/floating_number.h"
#include "game/combat/health_bar.h"
#include "game/combat/playerFSM.h"
#include "game/combat/stat_math.h"

namespace leaf {

namespace {

constexpr float kHealNumberShift = 0.45f;  // world units left of the hero

}  // namespace

// `damage` has already passed the defence; 0 is a dodge, and the minimum hit of 1 is not reduced.
void playerFSM::behurt(int32_t damage) {
    int32_t d = damage == 1 ? 1 : engine::toInt((1.0f - parameter.damageFree) * damage);
    world().log().line("人物damage：" + std::to_string(d));
    if (parameter.health < 1) return;
    engine::Vec3 at = gameObject().position();
    if (damage == 0) {
        static const std::string kMiss = "miss";
        spawnFloatingNumber(world(), floatpoint, at, &kMiss);
        return;
    }
    if (d < 1) return;
    std::string shown = "-" + std::to_string(d);
    spawnFloatingNumber(world(), floatpoint, at, &shown);
    addTo(parameter.health, -int64_t{d});
    world().log().line(std::to_string(parameter.health));
    if (parameter.health <= 0) parameter.health = 0;
    rescaleBar();
}

// Healing also fills a dead hero's health; it does not bring the hero back.
void playerFSM::addblood(int32_t life) {
    const int64_t before = parameter.health;
    showHealing(before, life);
    if (engine::satAdd(parameter.health, life) < parameter.maxhealth)
        addTo(parameter.health, life);
    else
        parameter.health = parameter.maxhealth;
    world().log().line(std::to_string(parameter.health));
    if (parameter.health > parameter.maxhealth) parameter.health = parameter.maxhealth;
    rescaleBar();
}

// The number beside the hero says what a heal adds, at most what it lacked; a full hero shows
// none. It rises on the hero's left, clear of the numbers of the hits it takes.
void playerFSM::showHealing(int64_t before, int32_t life) {
    int64_t lacking = parameter.maxhealth;
    takeFrom(lacking, before);
    const int64_t gained = std::min<int64_t>(life, lacking);
    if (gained <= 0) return;
    engine::Vec3 at = gameObject().position();
    at.x -= kHealNumberShift;
    const std::string text = "+" + std::to_string(gained);
    spawnFloatingNumber(world(), floatpoint, at, &text, NumberKind::Heal);
}

void playerFSM::rescaleBar() {
    engine::GameObject* bar = blood.get();
    if (!bar) return;
    setBarScaleX(*bar, bloodlen * healthShare(static_cast<double>(parameter.health),
                                              static_cast<double>(parameter.maxhealth)));
}

}  // namespace leaf
