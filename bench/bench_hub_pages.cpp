// One tick of the real hub with every page open (talents, the lucky wheel spinning, pets,
// cultivation, skins) and every pet and skin owned, against the bare hub with its pages closed,
// and as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/bench_report.h"
#include "content/home/hub_page.h"
#include "content/home/hub_scene.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/talent_upgrade_page.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/data/pref_keys.h"
#include "game/home/RotaryTablePanel.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

struct Hub {
    engine::World world;
    leaf::RotaryTablePanel* wheel = nullptr;

    explicit Hub(bool pagesOpen) {
        auto store = std::make_shared<engine::MemoryStore>();
        // Enough leaves for every spin of the run, and talents part-way along their bars.
        store->setInt(leaf::prefkey::gold_leaf, 1'000'000'000);
        for (int n = 1; n <= 9; ++n) store->setInt(leaf::prefkey::tianfuLv(n), n);
        // Every pet owned, graded and with half its skills; every skin owned.
        for (int n = 1; n <= leaf::prefkey::kPetCount; ++n) {
            store->setInt(leaf::prefkey::petOwned(n), 1);
            store->setInt(leaf::prefkey::petLV(n), n);
            store->setFloat(leaf::prefkey::attackPush(n), 5.5f);
            for (int k = 0; k < 8; ++k) store->setInt(leaf::prefkey::petSkill(n, k), k % 2);
            store->setInt(leaf::prefkey::petSkillNumber(n), 4);
        }
        for (int n = 1; n <= leaf::prefkey::kSkinCount; ++n)
            store->setInt(leaf::prefkey::skinUnlocked(n), 1);
        world.setStore(store);
        world.setRandom(std::make_unique<engine::Random>(1));
        content::registerScenes(world);
        world.loadSceneNow(content::kHubScene);
        world.tick();
        if (!pagesOpen) return;
        // All at once, as no player can: the hidden pages are found from the canvas.
        engine::GameObject* canvas = world.find(content::kHubCanvas);
        for (const char* page : {"tianfu", "RotaryTable", "petpage", "petpypage", "skinpage"})
            content::openHubPage(*canvas->findChild(page));
        world.tick();
        wheel = world.findComponent<leaf::RotaryTablePanel>(content::kWheelPagePath);
    }

    void tick() {
        // A spin always under way: the halo steps, the speed curve waits, the buttons hide.
        if (wheel && !wheel->isOnClickPlaying) wheel->OnClickDrawFun();
        world.tick();
    }
};

void BM_HubWithPagesOpen(benchmark::State& state) {
    Hub hub(true);
    for (auto _ : state) hub.tick();
    benchmark::DoNotOptimize(hub.wheel->haloIndex);
}
BENCHMARK(BM_HubWithPagesOpen)->Apply(leafroad_bench::repeat);

void BM_BareHub(benchmark::State& state) {
    Hub hub(false);
    for (auto _ : state) hub.tick();
}
BENCHMARK(BM_BareHub)->Apply(leafroad_bench::repeat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double open = reporter.seconds("BM_HubWithPagesOpen");
    const double bare = reporter.seconds("BM_BareHub");
    if (open > 0)
        std::printf("hub with pages open / frame: %.3f %% (%.1f us of %.1f ms)\n",
                    100.0 * open / kFrameSeconds, open * 1e6, kFrameSeconds * 1e3);
    if (open > 0 && bare > 0) std::printf("pages open / bare hub ratio: %.2f\n", open / bare);
    benchmark::Shutdown();
}
