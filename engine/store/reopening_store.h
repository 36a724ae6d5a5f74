// The store of a game whose store file could not be opened at the start (a full disk, a
// read-only or locked folder): it plays from memory, starting empty, and tries to open the file
// again whenever it is asked to commit. Once the file opens, the file's values stand, and the
// session's changes join them commit by commit, each commit as a whole (the game commits each
// player action on its own), by the rule its keys follow: a balance takes the session's gain or
// spending as a difference, a flag that only rises keeps the higher value, a value of the
// session's own (its run) is the session's, and any other value is changed only when the file
// still holds what the session started from. A commit that meets a value the session did not
// know is dropped whole, its costs and gains with it, so a reward already taken on the file is
// not paid again and nothing is bought with a price the file never saw. From then on every
// change goes to the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/cached_store.h"
#include "engine/store/store_error.h"

namespace engine {

// How a change made while the file was away joins the file's value of its key.
enum class AwayMerge {
    // Applied when the file still holds what the session started from (absent reads as the
    // default); otherwise the change, and the commit it came with, is dropped.
    Guarded,
    // A balance: the file's value plus the session's difference; below zero drops the commit.
    Add,
    // A flag or level that only rises: the higher of the file's value and the session's.
    Raise,
    // The session's own (its run, its difficulty): the session's value.
    Session,
};

class ReopeningStore final : public CachedStore {
public:
    using Opener = std::function<std::unique_ptr<CachedStore>()>;
    using Rules = std::function<AwayMerge(std::string_view key)>;
    // `why` is the failure of the first open; `open` tries again and throws StoreError; `rules`
    // names the rule of each key (every key Guarded when empty).
    ReopeningStore(Opener open, StoreError why, Rules rules = {})
        : open_(std::move(open)), why_(std::move(why)), rules_(std::move(rules)) {}

    void flush() override { commit(); }
    void endFrame() override { commit(); }
    void checkpoint() override {
        if (inner_) inner_->checkpoint();
    }
    void probeWrite() override;
    std::vector<std::string> unsavedKeys() const override;

    bool opened() const { return inner_ != nullptr; }

private:
    struct Change {
        std::string key;
        std::optional<PrefValue> before;  // as the session had it at the commit before
        std::optional<PrefValue> after;
    };
    // What one commit changed while the file was away.
    struct Batch {
        bool eraseAll = false;
        std::vector<Change> changes;
    };

    void commit();
    // Closes the changes since the last commit into a batch.
    void seal();
    // Opens the file and joins the session's batches with it; throws StoreError when it fails.
    void reopen();
    // Applies one batch to the file's store, or nothing of it when it meets a value the session
    // did not know; returns the keys that stopped it.
    std::vector<std::string> join(const Batch& batch);
    // Hands the changes since the last commit to the file's store.
    void forward();
    void passNotes();

    // While the file is away, the writes before an action join the file apart from the action.
    void actionBegins() override {
        if (!inner_) seal();
    }
    void recordSet(const std::string& key, const PrefValue&) override { changed_.insert(key); }
    void recordDelete(const std::string& key) override { changed_.insert(key); }
    void recordDeleteAll() override {
        changed_.clear();
        eraseAll_ = true;
    }
    void recordKeepAside(const std::string& key, const PrefValue&,
                         const std::string& reason) override {
        keptAside_.push_back({key, reason});
    }

    Opener open_;
    StoreError why_;
    Rules rules_;
    std::unique_ptr<CachedStore> inner_;
    // Keys changed since the last commit.
    std::set<std::string, std::less<>> changed_;
    bool eraseAll_ = false;
    std::vector<std::pair<std::string, std::string>> keptAside_;
    // While the file is away: every commit's changes, and each key's value as of the last one.
    std::vector<Batch> batches_;
    std::map<std::string, std::optional<PrefValue>, std::less<>> sealed_;
    std::set<std::string, std::less<>> sessionKeys_;
};

}  // namespace engine
