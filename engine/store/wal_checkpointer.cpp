// The checkpoint thread: one connection of its own, passive checkpoints on request.
#include "engine/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace engine {

namespace {

// The thread may wait on a lock; the frame never waits on the thread.
constexpr int kWorkerBusyTimeoutMs = 1000;

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path path)
    : path_(std::move(path)), thread_([this] { run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::request() {
    {
        std::lock_guard lock(mutex_);
        wanted_ = true;
    }
    wake_.notify_one();
}

std::optional<std::string> WalCheckpointer::takeProblem() {
    std::lock_guard lock(mutex_);
    std::optional<std::string> p = std::move(problem_);
    problem_.reset();
    return p;
}

void WalCheckpointer::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !wanted_ && !running_; });
}

int WalCheckpointer::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

// A passive checkpoint takes no lock a writer needs and waits for no reader, so the frame
// thread's commits go on while it copies; once it has reached the end of the log, the next
// commit starts the log again from its beginning.
std::optional<std::string> WalCheckpointer::checkpointOnce(sqlite3*& db) {
    if (!db) {
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            db = nullptr;
            return "cannot open for a checkpoint: " + why;
        }
        sqlite3_busy_timeout(db, kWorkerBusyTimeoutMs);
        // A connection learns that the file is in WAL mode only when it first reads it; until
        // then a checkpoint on it does nothing at all.
        if (sqlite3_exec(db, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            std::string why = sqlite3_errmsg(db);
            sqlite3_close(db);
            db = nullptr;
            return "cannot read for a checkpoint: " + why;
        }
    }
    int logFrames = 0, copied = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
    // Busy means another checkpoint is under way, which does the same work.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        return std::string("cannot checkpoint: ") + sqlite3_errmsg(db);
    if (rc == SQLITE_OK && copied == logFrames) {
        std::lock_guard lock(mutex_);
        ++completed_;
    }
    return std::nullopt;
}

void WalCheckpointer::run() {
    sqlite3* db = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ || stop_; });
        if (!wanted_ && stop_) break;
        wanted_ = false;
        running_ = true;
        lock.unlock();
        std::optional<std::string> problem = checkpointOnce(db);
        lock.lock();
        running_ = false;
        if (problem) problem_ = std::move(problem);
        if (!wanted_) idle_.notify_all();
    }
    lock.unlock();
    sqlite3_close(db);
}

}  // namespace engine
