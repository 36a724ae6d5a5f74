// Retrying failed commits with a growing wait, and the notice shown while they fail.
#include "engine/store/store_keeper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/store/preference_store.h"
#include "engine/util/log.h"

namespace engine {

namespace {

void logNotes(PreferenceStore& store, Log& log) {
    for (const std::string& line : store.takeNotes()) log.line(line);
}

}  // namespace

void StoreKeeper::opened(PreferenceStore& store, Log& log) {
    logNotes(store, log);
    try {
        store.probeWrite();
    } catch (const StoreError& e) {
        failed(e, 0, log);
    }
}

void StoreKeeper::endFrame(PreferenceStore& store, double now, Log& log) {
    logNotes(store, log);
    // Half an action is never committed; its own close commits it.
    if (store.inAction()) return;
    if (troubled() && now < retryAt_) return;
    if (!troubled() && !store.dirty()) return;
    try {
        // A clean store in trouble has nothing to commit; the probe tells whether a commit
        // would land now.
        if (store.dirty())
            store.endFrame();
        else
            store.probeWrite();
    } catch (const StoreError& e) {
        failed(e, now, log);
        return;
    }
    // A store that opened late tells how it joined the session's values.
    logNotes(store, log);
    if (troubled()) recovered(log);
}

void StoreKeeper::flush(PreferenceStore& store, double now, Log& log) {
    logNotes(store, log);
    if (store.inAction()) return;
    const bool hadWrites = store.dirty();
    try {
        store.flush();
    } catch (const StoreError& e) {
        failed(e, now, log);
        return;
    }
    logNotes(store, log);
    // A flush with nothing to write proves nothing about the trouble.
    if (troubled() && hadWrites) recovered(log);
}

std::optional<std::string> StoreKeeper::flushAtExit(PreferenceStore& store, double waitSeconds,
                                                    Log& log) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    int attempts = 0;
    for (;;) {
        ++attempts;
        const std::chrono::duration<double> waited = Clock::now() - began;
        flush(store, waited.count(), log);
        if (!store.dirty()) return std::nullopt;
        // Only a lock passes by itself within seconds; a full disk or a read-only file does not.
        if (fault_ != StoreFault::Busy || waited.count() >= waitSeconds) break;
        std::this_thread::sleep_for(std::chrono::duration<double>(kExitRetryGap));
    }
    const std::chrono::duration<double> waited = Clock::now() - began;
    const std::vector<std::string> keys = store.unsavedKeys();
    std::string list;
    for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", waited.count());
    std::string line =
        "the progress of this session could not be saved (" + std::to_string(attempts) +
        " attempt" + (attempts == 1 ? "" : "s") + " over " + seconds + " s): " + lastProblem_ +
        "; not saved: " + (list.empty() ? std::string("the changes of the last frame") : list);
    log.line("store: " + line);
    return line;
}

void StoreKeeper::checkpoint(PreferenceStore& store, Log& log) {
    try {
        store.checkpoint();
    } catch (const StoreError& e) {
        log.line(std::string("store: checkpoint failed, the log is folded back later: ") +
                 e.what());
    }
}

void StoreKeeper::failed(const StoreError& e, double now, Log& log) {
    ++failures_;
    if (!troubled()) wait_ = kFirstWait;
    // The same failure over and over is logged when it starts and when its reason changes.
    if (e.what() != lastProblem_ || !troubled())
        log.line(std::string("store: commit failed, progress kept in memory and retried: ") +
                 e.what());
    lastProblem_ = e.what();
    fault_ = e.fault();
    retryAt_ = now + wait_;
    wait_ = std::min(wait_ * 2, kLongestWait);
}

void StoreKeeper::recovered(Log& log) {
    log.line("store: commit succeeded after " + std::to_string(failures_) + " failed attempt" +
             (failures_ == 1 ? "" : "s"));
    fault_.reset();
    failures_ = 0;
    lastProblem_.clear();
}

std::string StoreKeeper::notice() const {
    if (!fault_) return {};
    switch (*fault_) {
        case StoreFault::ReadOnly:
            return "存档文件只读，进度暂存于内存，无法保存";
        case StoreFault::Busy:
            return "存档被其他程序占用，稍后自动重试保存";
        case StoreFault::Full:
            return "磁盘空间已满，进度暂存于内存，稍后自动重试保存";
        case StoreFault::Other:
            break;
    }
    return "存档暂时无法写入，进度暂存于内存，稍后自动重试保存";
}

}  // namespace engine
