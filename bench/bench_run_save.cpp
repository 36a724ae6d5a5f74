// Saving and restoring a run with full inventories (2000 + 6 x 500 pieces) through the run save
// on the SQLite store that also holds a player's few hundred other keys, side by side with
// writing and reading the same bytes as a plain file. The store commits in WAL mode with
// synchronous=NORMAL, which syncs at checkpoints and not at commits, so the like-for-like
// write is one without fsync; the write with fsync is what a durable write costs. The load opens
// the store file afresh, as the game does at its start, so every value comes from SQLite.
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
        fillKeys(*store);
        store->flush();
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
        keys = 0;
        store->forEachValue([&](const std::string&, const engine::PrefValue&) { ++keys; });
        store->waitForCheckpoint();
    }

    // A player well into the game: every talent, pet and skin key, and codes used.
    static void fillKeys(engine::PreferenceStore& s) {
        namespace key = leaf::prefkey;
        s.setInt(key::gold_leaf, 123456);
        s.setInt(key::trouble, 2);
        s.setInt(key::maxlv, 88);
        for (int n = 1; n <= key::kTianfuCount; ++n) s.setInt(key::tianfuLv(n), n * 3);
        for (int n = 1; n <= key::kSkinCount; ++n) s.setInt(key::skinUnlocked(n), 1);
        for (int n = 1; n <= key::kPetCount; ++n) {
            s.setInt(key::petOwned(n), 1);
            s.setInt(key::petLV(n), n);
            s.setFloat(key::attackPush(n), 1.5f * n);
            s.setFloat(key::defPush(n), 0.75f * n);
            s.setFloat(key::bloodPush(n), 2.25f * n);
            s.setFloat(key::attackspeedPush(n), 0.5f * n);
            for (int k = 0; k < 6; ++k) s.setInt(key::petSkill(n, k), k % 2);
            s.setInt(key::petSkillNumber(n), 3);
        }
        for (int code = 0; code < 120; ++code) s.setInt("CODE" + std::to_string(100000 + code), 1);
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
    int keys = 0;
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

// The store's part of a save alone: the same bytes committed, without making the JSON. The text
// changes each time; a valid run save is put back afterwards for the load.
void BM_StoreCommit(benchmark::State& state) {
    SavedRun& r = savedRun();
    std::string bytes = r.text;
    for (auto _ : state) {
        ++bytes[bytes.size() / 2];
        r.store->setString(leaf::prefkey::PlayData, bytes);
        r.store->flush();
        state.PauseTiming();
        r.store->checkpoint();
        state.ResumeTiming();
    }
    if (!r.restore->Save()) state.SkipWithError("the save afterwards failed");
}
BENCHMARK(BM_StoreCommit)->Unit(benchmark::kMillisecond);

// A plain write of the same bytes: without fsync, as the store's commits, and with it.
void plainWrite(benchmark::State& state, bool sync) {
    SavedRun& r = savedRun();
    const std::string path = (r.dir / "plain.json").string();
    for (auto _ : state) {
        // The same change of the text as the save's, so both write new bytes each time.
        ++r.text[r.text.size() / 2];
        // Written over in place: cutting the file first would have some file systems flush it at
        // the close, which is neither of the two writes compared.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) state.SkipWithError("open failed");
        if (::pwrite(fd, r.text.data(), r.text.size(), 0) != ssize_t(r.text.size()))
            state.SkipWithError("write failed");
        if (sync) ::fsync(fd);
        ::close(fd);
    }
}
void BM_FileWrite(benchmark::State& state) {
    plainWrite(state, false);
}
BENCHMARK(BM_FileWrite)->Unit(benchmark::kMillisecond);
void BM_FileWriteFsync(benchmark::State& state) {
    plainWrite(state, true);
}
BENCHMARK(BM_FileWriteFsync)->Unit(benchmark::kMillisecond);

// The start of a session: the store file opened (every key read from SQLite), the hub's check of
// the run save and the run restored from it. The store opened by the last iteration is closed
// off the clock.
void BM_LoadRun(benchmark::State& state) {
    SavedRun& r = savedRun();
    std::shared_ptr<engine::SqliteStore> opened;
    for (auto _ : state) {
        opened =
            std::shared_ptr<engine::SqliteStore>(engine::SqliteStore::open(r.dir / "prefs.sqlite"));
        r.world.setStore(opened);
        if (!r.restore->Load()) state.SkipWithError("load failed");
        state.PauseTiming();
        r.world.setStore(r.store);
        opened.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadRun)->Unit(benchmark::kMillisecond);

// The store file opened alone: every key, the run save's text among them, read from SQLite.
void BM_OpenStore(benchmark::State& state) {
    SavedRun& r = savedRun();
    for (auto _ : state) {
        auto opened = engine::SqliteStore::open(r.dir / "prefs.sqlite");
        benchmark::DoNotOptimize(opened->getString(leaf::prefkey::PlayData)->size());
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

// The same bytes from a plain file: the run save's text.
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
    std::printf("run save of %zu bytes in a store of %d keys\n", savedRun().text.size(),
                savedRun().keys);
    line("save (JSON + SQLite commit, WAL synchronous=NORMAL) vs write without fsync", "BM_SaveRun",
         "BM_FileWrite");
    line("save (JSON + SQLite commit, WAL synchronous=NORMAL) vs write + fsync", "BM_SaveRun",
         "BM_FileWriteFsync");
    line("store commit of the same bytes vs write without fsync", "BM_StoreCommit", "BM_FileWrite");
    line("store commit of the same bytes vs write + fsync", "BM_StoreCommit", "BM_FileWriteFsync");
    line("load (store opened from SQLite + parse + checks + restore) vs read", "BM_LoadRun",
         "BM_FileRead");
    line("store opened (every key read from SQLite) vs read", "BM_OpenStore", "BM_FileRead");
    benchmark::Shutdown();
}
