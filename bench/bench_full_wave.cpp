// One tick of the run scene at its busiest — a full wave of ten enemies fighting the hero, both
// companion birds shooting and 200 shots in flight, all from the real templates — against the
// 16.7 ms frame budget; and the contact step alone with 200 and with 1,000 shots in flight.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "content/run/combat_kit.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "game/combat/FSM.h"
#include "game/combat/arrowcontrol.h"
#include "game/combat/birds.h"
#include "game/combat/playerFSM.h"
#include "game/combat/playerattackcontrol.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60;
constexpr int kWave = 10;
constexpr int kShots[] = {200, 1000};

// The run scene with a wave already at the hero and shots anywhere in the view except the road:
// at Speed 0 they never leave or land, so the count holds for as long as the benchmark runs, and
// the benchmark moves each of them a step of its own before every tick, drawn ahead from a table
// far longer than a predictor could learn, so their contacts begin and end as in a fight.
struct FullWave {
    static constexpr int kStepRows = 61;
    static constexpr float kLeft = -2.8f, kRight = 2.8f, kLow = -0.5f, kHigh = 5;

    engine::World world;
    std::vector<engine::ObjectHandle> shots;
    std::vector<engine::Vec3> steps;
    size_t row = 0;

    // Every shot takes its next step; one that leaves the view comes back in at the other side.
    void moveShots() {
        const engine::Vec3* s = &steps[row * shots.size()];
        row = (row + 1) % kStepRows;
        auto wrap = [](float v, float lo, float hi) {
            return v < lo ? v + (hi - lo) : (v >= hi ? v - (hi - lo) : v);
        };
        for (size_t i = 0; i < shots.size(); ++i) {
            engine::GameObject* shot = shots[i].get();
            if (!shot) continue;
            engine::Vec3& p = shot->transform.localPosition;
            p = {wrap(p.x + s[i].x, kLeft, kRight), wrap(p.y + s[i].y, kLow, kHigh), p.z};
        }
    }

    explicit FullWave(int count) {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(7));
        content::registerScenes(world);
        world.loadSceneNow(content::kRunScene);
        world.tick();
        auto& run = *world.findComponent<leaf::gamecontrol>("Main Camera");
        auto& hero = *world.findComponent<leaf::playerFSM>("3/UnitRoot");
        // Nobody wins: the wave keeps fighting for every iteration.
        hero.parameter.maxhealth = hero.parameter.health = int64_t{1} << 50;
        const engine::Vec3 at = hero.gameObject().position();
        std::vector<engine::TemplateRef> kinds;
        for (const auto& [name, tpl] : run.emptyobjects) kinds.push_back(tpl);
        for (int i = 0; i < kWave; ++i) {
            engine::GameObject& enemy =
                world.instantiate(kinds[static_cast<size_t>(i) % kinds.size()],
                                  at + engine::Vec3{0.7f + 0.15f * static_cast<float>(i), 0, 0});
            auto& p = enemy.findChild("UnitRoot")->get<leaf::FSM>()->parameter;
            p.health = p.maxhealth = 1 << 30;
        }
        for (size_t skill : {leaf::kRedBirdSkill, leaf::kBlueBirdSkill})
            hero.skills[skill].skillLV = 1;
        auto& restore = *world.findComponent<leaf::PlayerSave>("3/UnitRoot");
        leaf::spawnCompanionBirds(world, hero.skills, restore.birde_red, restore.birde_blue);

        const content::CombatKit& kit = content::combatKit(world);
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> x(kLeft, kRight), y(kLow, kHigh), step(-0.2f, 0.2f);
        for (int i = 0; i < count; ++i) {
            bool heroShot = i % 2 == 0;
            engine::GameObject& shot = world.instantiate(
                heroShot ? kit.arrow : kit.enemyArrow, {x(rng), y(rng), 0},
                heroShot ? engine::Vec3{0, -180, 134.12f} : engine::Vec3{0, 0, 134.12f});
            if (heroShot)
                shot.get<leaf::playerattackcontrol>()->Speed = 0;
            else
                shot.get<leaf::arrowcontrol>()->Speed = 0;
            shots.push_back(shot.handle());
        }
        steps.resize(shots.size() * kStepRows);
        for (engine::Vec3& st : steps) st = {step(rng), step(rng), 0};
        // Past every first frame and the first contacts, so that what is timed is a steady tick.
        for (int i = 0; i < 120; ++i) {
            moveShots();
            world.tick();
        }
    }
};

void BM_FullWaveTick(benchmark::State& state) {
    FullWave scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.moveShots();
        scene.world.tick();
    }
    state.counters["objects"] = static_cast<double>(scene.world.objectCount());
    state.counters["contacts"] =
        static_cast<double>(scene.world.system<engine::PhysicsWorld>().contactCount());
}
BENCHMARK(BM_FullWaveTick)
    ->Arg(kShots[0])
    ->Arg(kShots[1])
    ->Apply(leafroad_bench::repeat)
    ->Unit(benchmark::kMicrosecond);

void BM_ContactStep(benchmark::State& state) {
    FullWave scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.moveShots();
        scene.world.system<engine::PhysicsWorld>().step();
    }
    state.counters["colliders"] =
        static_cast<double>(scene.world.system<engine::PhysicsWorld>().colliderCount());
    state.counters["contacts"] =
        static_cast<double>(scene.world.system<engine::PhysicsWorld>().contactCount());
}
BENCHMARK(BM_ContactStep)
    ->Arg(kShots[0])
    ->Arg(kShots[1])
    ->Apply(leafroad_bench::repeat)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto share = [](double seconds) { return 100.0 * seconds / kFrameBudget; };
    for (int shots : kShots) {
        double tick = reporter.seconds("BM_FullWaveTick/" + std::to_string(shots));
        double contacts = reporter.seconds("BM_ContactStep/" + std::to_string(shots));
        if (tick <= 0 || contacts <= 0) continue;
        std::printf(
            "%d enemies, 2 birds, %4d shots: tick %6.1f us = %.2f %% of the 16.7 ms frame; "
            "contact step %6.1f us = %.2f %%\n",
            kWave, shots, tick * 1e6, share(tick), contacts * 1e6, share(contacts));
    }
    benchmark::Shutdown();
}
