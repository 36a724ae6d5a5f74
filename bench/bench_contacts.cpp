// The contact step with 250 to 8,000 colliders at a constant density, so that the work per
// collider stays the same and the growth shows the broad phase: about n log n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "bench/bench_report.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace {

// Beyond 2,000 the objects no longer fit a core's second-level cache, which shows as one
// larger step; the sizes after it show the growth again.
constexpr int kSizes[] = {250, 500, 1000, 2000, 4000, 8000};

// Circles of radius 0.5 strewn over a strip 10 units high and n / 4 units long: each touches
// a few others whatever n is. Every circle takes a step of its own in each frame, drawn ahead from
// a table far longer than a predictor could learn, so contacts begin and end all over the strip.
constexpr int kStepRows = 61;  // a prime, so the rows do not line up with any other period

void BM_ContactStep(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    engine::World world;
    std::mt19937 rng(7);
    const float length = n / 4.0f, height = 10;
    std::uniform_real_distribution<float> x(0, length), y(0, height), step(-0.3f, 0.3f);
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& o = world.create("c");
        o.transform.localPosition = {x(rng), y(rng), 0};
        o.add<engine::Collider>().isTrigger = (i % 2) == 0;
        objects.push_back(&o);
    }
    std::vector<engine::Vec3> steps(static_cast<size_t>(n) * kStepRows);
    for (engine::Vec3& s : steps) s = {step(rng), step(rng), 0};
    // A walk that leaves the strip comes back in at the other side.
    auto wrap = [](float v, float size) { return v < 0 ? v + size : (v >= size ? v - size : v); };
    size_t row = 0;
    for (auto _ : state) {
        const engine::Vec3* s = &steps[row * static_cast<size_t>(n)];
        row = (row + 1) % kStepRows;
        for (size_t i = 0; i < objects.size(); ++i) {
            engine::Vec3& p = objects[i]->transform.localPosition;
            p = {wrap(p.x + s[i].x, length), wrap(p.y + s[i].y, height), 0};
        }
        world.system<engine::PhysicsWorld>().step();
    }
    state.counters["contacts"] = double(world.system<engine::PhysicsWorld>().contactCount());
}
BENCHMARK(BM_ContactStep)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int n : kSizes) b->Arg(n);
        leafroad_bench::repeat(b);
    })
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto name = [](int n) { return "BM_ContactStep/" + std::to_string(n); };
    auto nlogn = [](double n) { return n * std::log2(n); };
    for (size_t i = 0; i + 1 < std::size(kSizes); ++i) {
        int a = kSizes[i], b = kSizes[i + 1];
        double ta = reporter.seconds(name(a)), tb = reporter.seconds(name(b));
        if (ta <= 0 || tb <= 0) continue;
        std::printf(
            "step %d -> %d colliders: %.1f us -> %.1f us, ratio %.2f (n log n: %.2f, n^2: %.1f)\n",
            a, b, ta * 1e6, tb * 1e6, tb / ta, nlogn(b) / nlogn(a),
            double(b) * b / (double(a) * a));
    }
    benchmark::Shutdown();
}
