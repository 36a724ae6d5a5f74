// Opening a batch of 100 chests, and showing its results, against the 16.7 ms frame they must
// fit in beside everything else the frame does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench/bench_report.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/memory_store.h"
#include "engine/ui/elements.h"
#include "game/combat/playerFSM.h"
#include "game/loot/boxcontrol.h"
#include "game/loot/openresult.h"
#include "game/run/gamecontrol.h"

namespace {

// The exact sixtieth of a second, about 16.67 ms, that the printed shares are taken of.
constexpr double kFrameSeconds = 1.0 / 60;

// Makes `kResultCards` cards under `parent`, each with an image child and a particle child, and
// returns their handles in creation order. The chest page and the results window each get a set of
// their own.
std::vector<engine::ObjectHandle> cards(engine::World& world, engine::GameObject& parent) {
    std::vector<engine::ObjectHandle> out;
    for (int i = 0; i < leaf::kResultCards; ++i) {
        engine::GameObject& card = world.create("card", &parent);
        world.create("weapon", &card).add<engine::UiImage>();
        world.create("aura", &card).add<engine::ParticleEffect>();
        out.push_back(card.handle());
    }
    return out;
}

// The companion of `cards`: as many panels, each with one image and three text children, again
// returned in creation order.
std::vector<engine::ObjectHandle> panels(engine::World& world, engine::GameObject& parent) {
    std::vector<engine::ObjectHandle> out;
    for (int i = 0; i < leaf::kResultCards; ++i) {
        engine::GameObject& panel = world.create("info", &parent);
        world.create("icon", &panel).add<engine::UiImage>();
        for (const char* field : {"name(text)", "info", "shuxin"})
            world.create(field, &panel).add<engine::UiText>();
        out.push_back(panel.handle());
    }
    return out;
}

// The run controller, the hero and the chest page with its cards and window, started.
struct ChestScene {
    engine::World world;
    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
    leaf::boxcontrol* chests = nullptr;

    ChestScene() {
        world.setStore(std::make_shared<engine::MemoryStore>());
        // A fixed seed makes the random draws repeat from one launch to the next, so timings
        // compare like with like.
        world.setRandom(std::make_unique<engine::Random>(1));
        run = &world.create("Main Camera").add<leaf::gamecontrol>();
        run->pausegame = true;
        run->LvNumber = 60;
        engine::GameObject& root = world.create("3");
        hero = &world.create("UnitRoot", &root).add<leaf::playerFSM>();
        hero->parameter.maxhealth = 1000;
        engine::GameObject& page = world.create("boxpage");
        chests = &world.create("chests", &page).add<leaf::boxcontrol>();
        chests->weapons = cards(world, page);
        chests->windsshowinfo = panels(world, page);
        engine::GameObject& window = world.create("openresult", &page);
        auto& pages = window.add<leaf::openresult>();
        pages.windsshowinfo = cards(world, window);
        pages.windsinfo = panels(world, window);
        chests->openresult = window.handle();
        // Ticks only after the cards, panels and window are all wired up, so that components start
        // with their fields filled in.
        world.tick();
    }

    // What closing the results and a run that never fills its inventory leave behind.
    void reset() {
        chests->gameObject().setActive(true);
        // Only the counts go back to zero; the item arrays keep their old contents. Without this
        // the inventory would carry its counts from one batch into the next.
        run->weaponsNumber = 0;
        leaf::allequipData& inv = run->CequipData;
        inv.itemsNumber = inv.WeapitemsNumber = inv.HeaditemsNumber = inv.ShieldsitemsNumber = 0;
        inv.ShoesitemsNumber = inv.NeckitemNumber = inv.CuffitemNumber = 0;
        // Hands the hero a full batch again, so that every iteration starts with the same number
        // of chests.
        hero->parameter.boxnumber = leaf::kLargeBatch;
    }
};

void BM_Open100Chests(benchmark::State& state) {
    ChestScene s;
    for (auto _ : state) {
        // Runs inside the timed loop, so its cost is part of the reported figure.
        s.reset();
        s.chests->openmorebox();
    }
    // Uses a result of the run, so the compiler cannot treat the work as dead.
    benchmark::DoNotOptimize(s.run->coins);
}
BENCHMARK(BM_Open100Chests)->Apply(leafroad_bench::repeat);

// Opens one batch before timing starts, then shows those same results over and over, so the cost
// of opening stays out of the figure.
void BM_Show100Results(benchmark::State& state) {
    ChestScene s;
    s.reset();
    s.chests->openmorebox();
    for (auto _ : state) {
        // Puts the page back to active before each showing, so that iterations start alike.
        s.chests->gameObject().setActive(true);
        s.chests->ShowOpenResult();
    }
}
BENCHMARK(BM_Show100Results)->Apply(leafroad_bench::repeat);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These names must match the registered benchmarks, since the reporter looks timings up by
    // name.
    for (const char* name : {"BM_Open100Chests", "BM_Show100Results"}) {
        const double s = reporter.seconds(name);
        // A benchmark left out by a command-line filter has no time and gets no line. For one that
        // ran, 167 us prints as about 1 % of the frame.
        if (s > 0)
            std::printf("%s / frame: %.3f %% (%.1f us of %.1f ms)\n", name,
                        100.0 * s / kFrameSeconds, s * 1e6, kFrameSeconds * 1e3);
    }
    benchmark::Shutdown();
}
