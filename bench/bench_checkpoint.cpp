// How long the frame thread stands still for checkpoints: the same run of frames (a small
// commit every frame, a run-save-sized commit every twentieth) with the write-ahead log folded
// back on the store's worker thread, and with the fold done on the frame thread right after
// each save, side by side, each as a share of a 60 Hz frame. The frames keep the screen's pace,
// as in play, so the worker folds between saves as it does in a game rather than racing frames
// that come back to back. The saves are the real run save of a full inventory. The two take turns
// several times, and every figure comes from the one turn least disturbed by the machine (the
// smallest sum of its figures), so that they can be set against one another.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store_keeper.h"
#include "engine/util/log.h"
#include "game/combat/playerFSM.h"
#include "game/data/pref_keys.h"
#include "game/run/PlayerSave.h"
#include "game/run/gamecontrol.h"
#include "tests/game/save_sample.h"

namespace {

constexpr int kFrames = 300;
constexpr int kFramesPerSave = 20;
constexpr double kFrameMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Waits out the rest of the frame that began at `start`.
void keepPace(Clock::time_point start) {
    std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
}

// Two run saves of a full inventory as the run writes them, which differ in their coins.
std::array<std::string, 2> fullRunSaves() {
    engine::World world;
    auto store = std::make_shared<engine::MemoryStore>();
    world.setStore(store);
    content::registerScenes(world);
    world.loadSceneNow(content::kRunScene);
    world.tick();
    auto* run = world.findComponent<leaf::gamecontrol>("Main Camera");
    auto* hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
    auto* restore = world.findComponent<leaf::PlayerSave>("3/UnitRoot");
    leafroad_test::fillRun(*run, *hero);
    std::array<std::string, 2> texts;
    for (std::string& text : texts) {
        ++run->coins;
        if (!restore->Save()) throw std::runtime_error("the run save failed");
        text = *store->getString(leaf::prefkey::PlayData);
    }
    return texts;
}

struct Result {
    double longestQuiet = 0;  // the store's part of a frame without a save
    double longestFold = 0;   // a checkpoint run on the frame thread
    double longestSave = 0;   // the commit of a save, which is no checkpoint
};

// One turn: the frames with the fold on the worker, then on the frame thread.
struct Turn {
    Result worker, frame;
    double disturbance() const {
        return worker.longestQuiet + worker.longestSave + frame.longestQuiet + frame.longestFold +
               frame.longestSave;
    }
};

// The same frames written the way the store writes them, on one connection of the frame
// thread's own that also folds the log after each save, as the store did at scene loads before
// the worker took the folding over.
class FrameThreadStore {
public:
    explicit FrameThreadStore(const std::filesystem::path& path) {
        engine::SqliteStore::open(path);  // the file, its schema and WAL mode
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr,
                     nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON "
                           "CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
                           "excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~FrameThreadStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void commit(int frame, const std::string* save) {
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        put("frame", 0, frame, nullptr);
        if (save) put("PlayData", 2, 0, save);
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    void fold() {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

private:
    void put(const char* key, int type, int number, const std::string* text) {
        sqlite3_bind_text(upsert_, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, type);
        if (text)
            sqlite3_bind_text(upsert_, 3, text->data(), static_cast<int>(text->size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_int(upsert_, 3, number);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

Result play(bool foldOnFrameThread, const std::array<std::string, 2>& texts) {
    char pattern[] = "/tmp/leafroad-bench-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path dir = pattern;
    const auto path = dir / "prefs.sqlite";
    Result r;
    if (foldOnFrameThread) {
        FrameThreadStore store(path);
        for (int frame = 0; frame < kFrames; ++frame) {
            const bool saves = frame % kFramesPerSave == 0;
            const Clock::time_point start = Clock::now();
            store.commit(frame, saves ? &texts[frame / kFramesPerSave % 2] : nullptr);
            const double commit = msSince(start);
            if (!saves) {
                r.longestQuiet = std::max(r.longestQuiet, commit);
                keepPace(start);
                continue;
            }
            r.longestSave = std::max(r.longestSave, commit);
            const Clock::time_point fold = Clock::now();
            store.fold();
            r.longestFold = std::max(r.longestFold, msSince(fold));
            keepPace(start);
        }
    } else {
        auto store = engine::SqliteStore::open(path);
        engine::StoreKeeper keeper;
        engine::Log log;
        for (int frame = 0; frame < kFrames; ++frame) {
            const bool saves = frame % kFramesPerSave == 0;
            store->setInt("frame", frame);
            if (saves) store->setString("PlayData", texts[frame / kFramesPerSave % 2]);
            const Clock::time_point start = Clock::now();
            keeper.endFrame(*store, frame / 60.0, log);
            const double commit = msSince(start);
            if (saves)
                r.longestSave = std::max(r.longestSave, commit);
            else
                r.longestQuiet = std::max(r.longestQuiet, commit);
            keepPace(start);
        }
        if (keeper.troubled()) throw std::runtime_error(keeper.problem());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return r;
}

}  // namespace

int main() {
    constexpr int kTurns = 3;
    const std::array<std::string, 2> texts = fullRunSaves();
    Turn best;
    for (int turn = 0; turn < kTurns; ++turn) {
        Turn t{play(false, texts), play(true, texts)};
        if (turn == 0 || t.disturbance() < best.disturbance()) best = t;
    }
    const Result& worker = best.worker;
    const Result& frame = best.frame;
    // The frame thread stands still for the checkpoint during the quiet frames that the worker's
    // fold overlaps, beyond what quiet frames cost with no fold under way at all.
    const double workerStall = worker.longestQuiet;
    std::printf("%d frames, a %zu-byte run save every %d, the least disturbed of %d turns\n",
                kFrames, texts[0].size(), kFramesPerSave, kTurns);
    std::printf(
        "longest quiet frame, checkpoint on the worker: %.3f ms = %.3f of a %.1f ms "
        "frame%s\n",
        workerStall, workerStall / kFrameMs, kFrameMs,
        workerStall < 2 ? " (under 2 ms)" : " (OVER 2 ms)");
    std::printf(
        "longest quiet frame, checkpoint on the frame thread (none under way): %.3f ms = "
        "%.3f of a frame\n",
        frame.longestQuiet, frame.longestQuiet / kFrameMs);
    std::printf("checkpoint on the frame thread: %.3f ms = %.3f of a frame\n", frame.longestFold,
                frame.longestFold / kFrameMs);
    std::printf("worker stall / frame-thread checkpoint: %.3f\n", workerStall / frame.longestFold);
    std::printf(
        "longest save commit (not a checkpoint): %.3f ms = %.3f of a frame, %.3f ms on "
        "the frame thread's own connection\n",
        worker.longestSave, worker.longestSave / kFrameMs, frame.longestSave);
}
