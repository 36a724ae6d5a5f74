// Keeps the game going through store faults. A commit that fails is logged and tried again on
// later frames, waiting longer after each failure; the changes stay in the store's memory until
// one lands. While the store is in trouble the keeper holds a notice for the player.
#pragma once

#include <optional>
#include <string>

#include "engine/store/store_error.h"

namespace engine {

class Log;
class PreferenceStore;

class StoreKeeper {
public:
    // The first retry comes this long after a failure; each further failure doubles the wait,
    // up to kLongestWait.
    static constexpr double kFirstWait = 0.25;
    static constexpr double kLongestWait = 8;

    // Right after a store is opened: a read-only or locked store is known before the first
    // change, so the player can be told at once.
    void opened(PreferenceStore& store, Log& log);
    // At the end of each frame, `now` being unscaled seconds: commits what changed, or, while in
    // trouble, tries again once the wait is over. Never throws.
    void endFrame(PreferenceStore& store, double now, Log& log);
    // Commits now, for the writes the game wants on disk at once (and at exit); a failure joins
    // the retries. Never throws. Neither commits while the store has an action open.
    void flush(PreferenceStore& store, double now, Log& log);
    // The last commit, at exit: while another program holds the store's lock it tries again
    // every kExitRetryGap seconds for up to `waitSeconds`. Empty when everything is saved;
    // otherwise the line that says what could not be saved and why, also written to the log.
    static constexpr double kExitRetryGap = 0.1;
    std::optional<std::string> flushAtExit(PreferenceStore& store, double waitSeconds, Log& log);
    // Asks for a checkpoint; a failure is logged and otherwise ignored.
    void checkpoint(PreferenceStore& store, Log& log);

    bool troubled() const { return fault_.has_value(); }
    // The Chinese notice for the player while in trouble; empty when all is well.
    std::string notice() const;
    // The store's own words for the trouble, for the log and the terminal.
    const std::string& problem() const { return lastProblem_; }
    // How many attempts in a row have failed.
    int failures() const { return failures_; }

private:
    void failed(const StoreError& e, double now, Log& log);
    void recovered(Log& log);

    std::optional<StoreFault> fault_;
    int failures_ = 0;
    double wait_ = kFirstWait;
    double retryAt_ = 0;
    std::string lastProblem_;
};

}  // namespace engine
