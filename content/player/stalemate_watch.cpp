// The stalemate watch of the built-in player.
#include "content/player/stalemate_watch.h"

#include "engine/core/world.h"
#include "game/combat/unit_machine.h"

namespace content {

namespace {

constexpr double kLookSeconds = 1;

}  // namespace

// A unit's machine updates, so the walk over the updating behaviours meets every unit's first
// machine, which is the one an object answers for its units.
static_assert(engine::hasUpdate<leaf::UnitMachine>());

bool StalemateWatch::enemiesLost(const engine::World& world) {
    std::unordered_map<uint32_t, std::pair<engine::ObjectHandle, int64_t>> now;
    world.forEachUpdatingBehaviour([&](engine::Behaviour& b) {
        engine::GameObject& o = b.gameObject();
        auto* unit = o.destroyed() ? nullptr : o.get<leaf::UnitMachine>();
        if (unit && unit == &b) now[o.handle().index()] = {o.handle(), unit->record().health};
    });
    bool lost = false;
    for (const auto& [slot, before] : enemies_) {
        auto it = now.find(slot);
        if (it == now.end() || !(it->second.first == before.first) ||
            it->second.second < before.second)
            lost = true;
    }
    enemies_ = std::move(now);
    return lost;
}

bool StalemateWatch::fighting(const engine::World& world, int64_t heroHealth, double stepSeconds) {
    if (!watching_) {
        watching_ = true;
        still_ = sinceLook_ = 0;
        heroHealth_ = heroHealth;
        enemiesLost(world);
        return false;
    }
    still_ += stepSeconds;
    sinceLook_ += stepSeconds;
    if (heroHealth < heroHealth_) still_ = 0;
    heroHealth_ = heroHealth;
    if (sinceLook_ >= kLookSeconds) {
        sinceLook_ = 0;
        if (enemiesLost(world)) still_ = 0;
    }
    return still_ >= kStalemateSeconds;
}

void StalemateWatch::pause() {
    watching_ = false;
    enemies_.clear();
}

}  // namespace content
