// Retrying failed commits with a growing wait, and the notice shown while they fail.
#include "engine/store/store_keeper.h"

#include <algorithm>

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
