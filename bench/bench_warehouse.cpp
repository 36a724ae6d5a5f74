// The warehouse page's frame with 2,000 pieces in the view sorted by quality, against a plain
// copy of the list, against sorting the whole list again in every frame, and against the order
// check the page makes when the list may have changed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "bench/bench_report.h"
#include "content/run/warehouse_page.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/combat/playerFSM.h"
#include "game/data/inventory_add.h"
#include "game/loot/equipmentcontrol.h"
#include "game/loot/warehouse_sort.h"
#include "game/run/gamecontrol.h"

namespace {

// Times four jobs on equal 2,000-piece inventories and prints how they compare. Each benchmark
// builds a Scene of its own before its loop, so the setup stays off the clock and no benchmark
// sees a list that another has reordered. The page is timed through whole world ticks, while the
// copy, the exchange sort and sortedByQuality work directly on the run's Warehouse vector. The
// reporter collects the times as the benchmarks run, and main reads them back by function name, so
// a renamed benchmark needs its string there changed too.
constexpr int kPieces = 2000;
constexpr double kFrameSeconds = 1.0 / 60.0;

leaf::Weaponsinfo piece(int i) {
    static constexpr leaf::Weaponstype kKinds[] = {
        leaf::Weaponstype::Weapons, leaf::Weaponstype::Shields,   leaf::Weaponstype::Helmets,
        leaf::Weaponstype::Shoes,   leaf::Weaponstype::Necklaces, leaf::Weaponstype::Cufflinks};
    leaf::Weaponsinfo p;
    p.type = kKinds[i % 6];
    // Steps through 0, 2, 4, 1, 3 and repeats, so the pieces arrive out of order and each quality
    // gets 400 of the 2,000.
    p.Quality = (i * 7) % 5;
    p.itemName = "装备名称" + std::to_string(i);
    p.iteminfo = "一件普普通通的装备，来自路边的宝箱。";
    p.iteminfos =
        "类型:头 等级30\r\n防御:33\r\n伤害减免:2%\r\n闪避:4%\r\n品质:" + std::to_string(p.Quality);
    p.icon = "icon_helmet_1";
    return p;
}

// The run controller and the hero held still, the canvas with the warehouse page open on the
// sorted view of a full warehouse.
struct Scene {
    engine::World world;
    leaf::gamecontrol* run = nullptr;
    leaf::equipmentcontrol* page = nullptr;

    Scene() {
        world.setStore(std::make_shared<engine::MemoryStore>());
        run = &world.create("Main Camera").add<leaf::gamecontrol>();
        run->enabled = false;
        world.create("UnitRoot", &world.create("3")).add<leaf::playerFSM>().enabled = false;
        engine::GameObject& canvas = world.create("Canvas");
        auto& rect = canvas.add<engine::UiRect>();
        rect.width = engine::Canvas::kWidth;
        rect.height = engine::Canvas::kHeight;
        engine::GameObject& equipment = content::buildWarehousePage(world, canvas);
        world.awakePending();
        for (int i = 0; i < kPieces; ++i) leaf::addPiece(run->CequipData, piece(i), run->coins);
        equipment.setActive(true);
        world.tick();
        page = equipment.get<leaf::equipmentcontrol>();
        page->listName->text = leaf::kListByQuality;
        page->equipment_change();
        // Runs before any timing loop, so what the page does once after the change of view is not
        // counted.
        world.tick();
    }
};

// What sorting in every frame cost: the exchanges over the whole records, on a sorted list.
void exchangeSort(std::vector<leaf::Weaponsinfo>& list, int32_t count) {
    // The highest quality ends up first: 0, 2, 4 becomes 2, 0, 4, then 4, 0, 2, and with i at 1 it
    // becomes 4, 2, 0. The strict comparison leaves equal pieces alone, so an ordered list costs
    // no swaps but still 2000 x 1999 / 2 = 1,999,000 comparisons. The count must not exceed the
    // size of the list.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (list[static_cast<size_t>(i)].Quality < list[static_cast<size_t>(j)].Quality)
                std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
}

void BM_PageTick(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.world.tick();
    benchmark::DoNotOptimize(s.page->pageitemnumber);
}
BENCHMARK(BM_PageTick)->Apply(leafroad_bench::repeat);

void BM_PlainCopy(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        // Declared inside the loop, so freeing the copy is timed along with making it.
        std::vector<leaf::Weaponsinfo> copy = s.run->CequipData.Warehouse;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_PlainCopy)->Apply(leafroad_bench::repeat);

void BM_SortEveryFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        // Sorts in place, so from the second pass on the list is sure to be in order and only the
        // comparisons are left.
        exchangeSort(s.run->CequipData.Warehouse, s.run->CequipData.itemsNumber);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SortEveryFrame)->Apply(leafroad_bench::repeat);

void BM_OrderCheck(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            leaf::sortedByQuality(s.run->CequipData.Warehouse, s.run->CequipData.itemsNumber));
}
BENCHMARK(BM_OrderCheck)->Apply(leafroad_bench::repeat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double tick = reporter.seconds("BM_PageTick");
    const double copy = reporter.seconds("BM_PlainCopy");
    const double sort = reporter.seconds("BM_SortEveryFrame");
    const double check = reporter.seconds("BM_OrderCheck");
    // A benchmark left out by a command-line filter reports 0 seconds, so each line prints only
    // when its figures exist and no ratio divides by zero.
    if (tick > 0 && copy > 0) std::printf("page tick/plain copy ratio: %.3f\n", tick / copy);
    if (tick > 0)
        std::printf("page tick: %.3f %% of a 16.7 ms frame (aim: under 1 %%)\n",
                    100.0 * tick / kFrameSeconds);
    if (tick > 0 && sort > 0) std::printf("sort every frame/page tick ratio: %.0f\n", sort / tick);
    if (check > 0)
        std::printf("order check after a change: %.3f %% of a frame\n",
                    100.0 * check / kFrameSeconds);
    benchmark::Shutdown();
}
