// One tick of the hub with every pet owned and the pets, cultivation and skin pages open, against
// the same hub with its pages closed, and as a share of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_report.h"
#include "content/home/hub_scene.h"
#include "content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/data/pref_keys.h"

namespace {

namespace key = leaf::prefkey;
constexpr double kFrameSeconds = 1.0 / 60.0;

struct Hub {
    engine::World world;
    explicit Hub(bool pagesOpen) {
        auto store = std::make_shared<engine::MemoryStore>();
        for (int n = 1; n <= key::kPetCount; ++n) {
            store->setInt(key::petOwned(n), 1);
            store->setInt(key::petLV(n), n);
            store->setFloat(key::attackPush(n), 5.5f);
            for (int k = 0; k < 8; ++k) store->setInt(key::petSkill(n, k), k % 2);
            store->setInt(key::petSkillNumber(n), 4);
        }
        for (int n = 1; n <= key::kSkinCount; ++n) store->setInt(key::skinUnlocked(n), 1);
        world.setStore(store);
        content::registerScenes(world);
        world.loadSceneNow(content::kHubScene);
        world.tick();
        engine::GameObject* canvas = world.find(content::kHubCanvas);
        if (pagesOpen)
            for (const char* page : {"petpage", "petpypage", "skinpage"})
                canvas->findChild(page)->setActive(true);
        world.tick();
    }
};

void BM_HubPagesOpen(benchmark::State& state) {
    Hub hub(true);
    for (auto _ : state) hub.world.tick();
}
BENCHMARK(BM_HubPagesOpen)->Apply(leafroad_bench::repeat);

void BM_HubPagesClosed(benchmark::State& state) {
    Hub hub(false);
    for (auto _ : state) hub.world.tick();
}
BENCHMARK(BM_HubPagesClosed)->Apply(leafroad_bench::repeat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double open = reporter.seconds("BM_HubPagesOpen"),
           closed = reporter.seconds("BM_HubPagesClosed");
    if (open > 0 && closed > 0) {
        std::printf("open/closed ratio: %.2f\n", open / closed);
        std::printf("open hub tick / 16.7 ms frame: %.3f%%\n", 100 * open / kFrameSeconds);
    }
    benchmark::Shutdown();
}
