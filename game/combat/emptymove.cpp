// The enemy root's removal with the wave counters and the chest drops.
#include "game/combat/emptymove.h"

#include "engine/core/world.h"
#include "game/data/run_record.h"

namespace leaf {

namespace {

constexpr float kWalkOffsetX = 0.2f;
constexpr int kDropChance = 60;      // percent: r < 60 of 0 … 99
constexpr int kExtraDropLimit = 10;  // the drop talent: r <= 10 of 0 … 99
constexpr float kExtraDropShiftX = 0.1f;

}  // namespace

emptymove::emptymove() : UnitWalker(kWalkOffsetX) {}

void emptymove::start() {
    isdead = 0;
}

void emptymove::onParticleCollision(engine::GameObject& /*other*/) {
    world().log().line("我被粒子撞了");
}

void emptymove::empty_Destroy(float time, engine::GameObject& obj) {
    if (isdead == 1) return;
    isdead = 1;
    RunRecord* g = run();
    if (g) {
        g->nowempty -= 1;
        g->EmptyNum -= 1;
    }
    engine::Vec3 at = obj.position();
    engine::Random& rng = world().random();
    if (rng.range(0, 100) < kDropChance) dropChest(at);
    if (g && g->drop == 1 && rng.range(0, 100) <= kExtraDropLimit)
        dropChest({at.x + kExtraDropShiftX, at.y, at.z});
    world().destroy(gameObject(), time);
}

void emptymove::dropChest(engine::Vec3 at) {
    if (box) world().instantiate(box, at);
}

}  // namespace leaf
