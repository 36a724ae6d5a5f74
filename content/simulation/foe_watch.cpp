// The simulator's notes on the enemies met.
#include "content/simulation/foe_watch.h"

#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/combat/playerFSM.h"
#include "game/combat/unit_machine.h"

namespace content {

namespace {

// Once a second this scans the field for living units and picks the boss to follow and the enemy
// nearest the hero; in between, the boss alone is checked each frame through the kept reference. A
// look comes first within its frame, so a new boss's starting health is stored before the check
// for hits compares against it. Hits on either kind feed one counter, while the last foe met and
// the boss's fall go into the run's record.
constexpr double kLookSeconds = 1;

RunRecord::Foe foeOf(const leaf::Parameter& p, const leaf::playerFSM& hero, bool boss) {
    // An enemy's level tag shows the hero's level.
    return {boss, static_cast<int32_t>(hero.parameter.lv), p.maxhealth, p.attack};
}

}  // namespace

void FoeWatch::look(const engine::World& world, const leaf::playerFSM& hero, RunRecord& r) {
    const float heroX = hero.gameObject().position().x;
    const leaf::FSM* nearest = nullptr;
    engine::ObjectHandle nearestHandle;
    float nearestDistance = std::numeric_limits<float>::infinity();
    world.forEachObject([&](engine::GameObject& o) {
        // Bosses and enemies are units: most objects are turned away by one lookup.
        if (!o.get<leaf::UnitMachine>()) return;
        if (auto* boss = o.get<leaf::BossFSM>(); boss && boss->parameter.health > 0) {
            // A boss already followed keeps its start time and hits; a different one starts both
            // afresh.
            if (boss_.get() != boss) {
                boss_ = o.ref<leaf::BossFSM>();
                bossFollowed_ = true;
                bossDown_ = false;
                bossCame_ = world.time().time;
                bossHealth_ = boss->parameter.health;
                r.bossKillSeconds = -1;
                r.bossHits = 0;
            }
        }
        if (auto* enemy = o.get<leaf::FSM>(); enemy && enemy->parameter.health > 0) {
            const float d = std::fabs(o.position().x - heroX);
            if (d < nearestDistance) {
                nearest = enemy;
                nearestHandle = o.handle();
                nearestDistance = d;
            }
        }
    });
    if (nearest) {
        // Health is compared only when the same enemy was nearest at the last look, since another
        // enemy's lower health is no hit.
        if (nearestHandle == nearest_ && nearest->parameter.health < nearestHealth_) ++hitsSeen_;
        nearest_ = nearestHandle;
        nearestHealth_ = nearest->parameter.health;
    }
    if (const leaf::BossFSM* boss = boss_.get(); boss && !bossDown_)
        r.lastFoe = foeOf(boss->parameter, hero, true);
    else if (nearest)
        r.lastFoe = foeOf(nearest->parameter, hero, false);
}

void FoeWatch::frame(const engine::World& world, const leaf::playerFSM& hero, RunRecord& r) {
    sinceLook_ += world.time().stepSeconds;
    if (sinceLook_ >= kLookSeconds) {
        sinceLook_ = 0;
        look(world, hero, r);
    }
    if (!bossFollowed_ || bossDown_) return;
    const leaf::BossFSM* boss = boss_.get();
    // A boss that is gone reads as health 0, so its disappearance also counts as the last hit.
    const int64_t health = boss ? boss->parameter.health : 0;
    if (health < bossHealth_) {
        ++r.bossHits;
        ++hitsSeen_;
    }
    bossHealth_ = health;
    // Gone while the hero lives counts as fallen: the boss leaves the field only by dying.
    if (health <= 0 && hero.parameter.health > 0) {
        bossDown_ = true;
        r.bossKillSeconds = world.time().time - bossCame_;
    }
}

}  // namespace content
