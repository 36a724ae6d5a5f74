// Headless play at full speed: a whole run of the built-in player (to its death or to level 100)
// against real time; the simulator with one worker against one a core; and, side by side, the
// per-frame lookups the rules make against the walks they replaced.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "bench/bench_report.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "content/simulation/simulation.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/data/save.h"
#include "game/run/gamecontrol.h"

namespace {

constexpr uint64_t kSeed = 7;
double g_gameSeconds = 0;  // of the whole run, for the real-time figure

void BM_WholeRun(benchmark::State& state) {
    for (auto _ : state) {
        content::SimulatedWorld world(content::runSeed(kSeed, 0), {});
        content::RunLimits limits;
        limits.maxLevel = 100;
        const content::RunRecord r = world.play(limits);
        g_gameSeconds = r.gameSeconds;
        state.counters["frames"] = static_cast<double>(r.frames);
        state.counters["level"] = r.level;
    }
}
BENCHMARK(BM_WholeRun)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->Unit(benchmark::kMillisecond);

// Short runs, three for each core, so that workers finishing early find more to do.
int cores() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void BM_Simulate(benchmark::State& state) {
    content::SimulationPlan plan;
    plan.runs = 3 * cores();
    plan.jobs = state.range(0) == 0 ? cores() : static_cast<int>(state.range(0));
    plan.limits.maxLevel = 20;
    for (auto _ : state) benchmark::DoNotOptimize(content::simulate(plan));
    state.counters["runs"] = plan.runs;
}
BENCHMARK(BM_Simulate)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(2)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->Unit(benchmark::kMillisecond);

// The run scene a few seconds in: every object a rule could walk over is there.
struct RunScene {
    engine::World world;
    RunScene() {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.setRandom(std::make_unique<engine::Random>(kSeed));
        content::registerScenes(world);
        world.loadSceneNow(content::kRunScene);
        world.create("save").add<leaf::save>();
        for (int i = 0; i < 120; ++i) world.tick();
    }
};

// What finding the carry-over object cost before the world held it: a walk over every object.
void BM_CarryOverWalk(benchmark::State& state) {
    RunScene s;
    for (auto _ : state) {
        leaf::save* found = nullptr;
        s.world.forEachObject([&](engine::GameObject& o) {
            if (!found) found = o.get<leaf::save>();
        });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CarryOverWalk)->Apply(leafroad_bench::repeat);

void BM_CarryOverHeld(benchmark::State& state) {
    RunScene s;
    for (auto _ : state) benchmark::DoNotOptimize(leaf::save::GameManagerInstance(s.world));
}
BENCHMARK(BM_CarryOverHeld)->Apply(leafroad_bench::repeat);

// A component by type on an object with many: a cast of each, against the kept answer.
engine::GameObject& runControl(RunScene& s) {
    return *s.world.find("Main Camera");
}

void BM_LookupByCast(benchmark::State& state) {
    RunScene s;
    engine::GameObject& o = runControl(s);
    for (auto _ : state) {
        leaf::gamecontrol* found = nullptr;
        o.forEachComponent([&](engine::Component& c) {
            if (!found) found = dynamic_cast<leaf::gamecontrol*>(&c);
        });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LookupByCast)->Apply(leafroad_bench::repeat);

void BM_LookupKept(benchmark::State& state) {
    RunScene s;
    engine::GameObject& o = runControl(s);
    for (auto _ : state) benchmark::DoNotOptimize(o.get<leaf::gamecontrol>());
}
BENCHMARK(BM_LookupKept)->Apply(leafroad_bench::repeat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (double run = reporter.seconds("BM_WholeRun"); run > 0)
        std::printf("whole run: %.0f s of game time in %.2f s = %.0f x real time on one core\n",
                    g_gameSeconds, run, g_gameSeconds / run);
    const double one = reporter.seconds("BM_Simulate/1"), all = reporter.seconds("BM_Simulate/0");
    if (one > 0 && all > 0)
        std::printf(
            "simulate, %d runs: 1 job %.2f s, %d jobs %.2f s = %.1f x speed-up (%.2f x "
            "the cores)\n",
            3 * cores(), one, cores(), all, one / all, one / all / cores());
    auto ratio = [&](const char* slow, const char* fast, const char* what) {
        const double a = reporter.seconds(slow), b = reporter.seconds(fast);
        if (a > 0 && b > 0)
            std::printf("%s: %.1f ns against %.1f ns = %.0f x faster\n", what, a * 1e9, b * 1e9,
                        a / b);
    };
    ratio("BM_CarryOverWalk", "BM_CarryOverHeld", "carry-over object, walk vs held");
    ratio("BM_LookupByCast", "BM_LookupKept", "component by type, cast walk vs kept answer");
    benchmark::Shutdown();
}
