// One world tick with 1,000 behaviours against a plain loop making the same virtual calls on
// the same objects: what the frame order costs on top of the rules' own work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/bench_report.h"
#include "engine/core/world.h"

namespace {

constexpr int kObjects = 1000;

struct Counter : engine::Behaviour {
    long long count = 0;
    void update() override { ++count; }
};

struct Scene {
    engine::World world;
    std::vector<engine::Behaviour*> behaviours;
    Scene() {
        for (int i = 0; i < kObjects; ++i)
            behaviours.push_back(&world.create("unit").add<Counter>());
        world.tick();  // every behaviour has started
    }
};

void BM_WorldTick(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.world.tick();
    benchmark::DoNotOptimize(static_cast<Counter*>(s.behaviours[0])->count);
}
BENCHMARK(BM_WorldTick)->Apply(leafroad_bench::repeat);

void BM_PlainLoop(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        for (engine::Behaviour* b : s.behaviours) b->update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(static_cast<Counter*>(s.behaviours[0])->count);
}
BENCHMARK(BM_PlainLoop)->Apply(leafroad_bench::repeat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double tick = reporter.seconds("BM_WorldTick"), plain = reporter.seconds("BM_PlainLoop");
    if (tick > 0 && plain > 0) std::printf("tick/plain ratio: %.2f\n", tick / plain);
    benchmark::Shutdown();
}
