// Saving and restoring a run with full inventories (2000 + 6 x 500 pieces) through the run save
// on the SQLite store, side by side with writing and reading the same bytes as a plain file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/bench_report.h"
#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/sqlite_store.h"
#include "game/combat/playerFSM.h"
#include "game/data/pref_keys.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"
#include "tests/game/save_sample.h"

namespace {

// The run scene on a store in a scratch folder, with a run worth saving.
struct SavedRun {
    SavedRun() {
        char pattern[] = "/tmp/leafroad-bench-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        store =
            std::shared_ptr<engine::SqliteStore>(engine::SqliteStore::open(dir / "prefs.sqlite"));
        world.setStore(store);
        content::registerScenes(world);
        world.loadSceneNow(content::kRunScene);
        world.tick();
        run = world.findComponent<leaf::gamecontrol>("Main Camera");
        hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
        restore = world.findComponent<leaf::PlayerSave>("3/UnitRoot");
        leafroad_test::fillRun(*run, *hero);
        if (!restore->Save()) throw std::runtime_error("the first save failed");
        text = *store->getString(leaf::prefkey::PlayData);
    }
    ~SavedRun() {
        world.setStore(nullptr);
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    std::shared_ptr<engine::SqliteStore> store;
    engine::World world;
    leaf::gamecontrol* run = nullptr;
    leaf::playerFSM* hero = nullptr;
    leaf::PlayerSave* restore = nullptr;
    std::string text;
};

SavedRun& savedRun() {
    static SavedRun r;
    return r;
}

// The write-ahead log is folded back between saves, off the clock, as scene loads do. The coins
// change before each save, as they do between two shop stops, so that every save is a new value
// the store must commit rather than a rewrite it can skip.
void BM_SaveRun(benchmark::State& state) {
    SavedRun& r = savedRun();
    for (auto _ : state) {
        ++r.run->coins;
        if (!r.restore->Save()) state.SkipWithError("save failed");
        state.PauseTiming();
        r.store->checkpoint();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(r.text.size());
}
BENCHMARK(BM_SaveRun)->Unit(benchmark::kMillisecond);

void BM_FileWriteFsync(benchmark::State& state) {
    SavedRun& r = savedRun();
    const std::string path = (r.dir / "plain.json").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) state.SkipWithError("open failed");
        if (::write(fd, r.text.data(), r.text.size()) != ssize_t(r.text.size()))
            state.SkipWithError("write failed");
        ::fsync(fd);
        ::close(fd);
    }
}
BENCHMARK(BM_FileWriteFsync)->Unit(benchmark::kMillisecond);

void BM_LoadRun(benchmark::State& state) {
    SavedRun& r = savedRun();
    for (auto _ : state)
        if (!r.restore->Load()) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadRun)->Unit(benchmark::kMillisecond);

void BM_FileRead(benchmark::State& state) {
    SavedRun& r = savedRun();
    const std::string path = (r.dir / "plain.json").string();
    std::string buffer(r.text.size(), '\0');
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}
BENCHMARK(BM_FileRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    leafroad_bench::KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    constexpr double kFrameMs = 1000.0 / 60.0;
    auto line = [&](const char* what, const char* ours, const char* plain) {
        double a = reporter.seconds(ours) * 1e3, b = reporter.seconds(plain) * 1e3;
        if (a <= 0 || b <= 0) return;
        std::printf(
            "%s: %.2f ms against %.2f ms for the plain file, ratio %.2f; %.3f of a %.1f ms frame "
            "(%s)\n",
            what, a, b, a / b, a / kFrameMs, kFrameMs, a < kFrameMs ? "within" : "OVER");
    };
    std::printf("run save of %zu bytes\n", savedRun().text.size());
    line("save (JSON + SQLite write + flush) vs write + fsync", "BM_SaveRun", "BM_FileWriteFsync");
    line("load (read + parse + checks + restore) vs read", "BM_LoadRun", "BM_FileRead");
    benchmark::Shutdown();
}
