// The store of a game whose store file could not be opened at the start (a full disk, a
// read-only or locked folder): it plays from memory, starting empty, and tries to open the file
// again whenever it is asked to commit. Once the file opens, what is on disk wins for every key
// it holds, since the session played without seeing those values, and the session's values go
// to disk for every key it lacks; from then on every change goes to the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/store/cached_store.h"
#include "engine/store/store_error.h"

namespace engine {

class ReopeningStore final : public CachedStore {
public:
    using Opener = std::function<std::unique_ptr<CachedStore>()>;
    // `why` is the failure of the first open; `open` tries again and throws StoreError.
    ReopeningStore(Opener open, StoreError why) : open_(std::move(open)), why_(std::move(why)) {}

    void flush() override { commit(); }
    void endFrame() override { commit(); }
    void checkpoint() override {
        if (inner_) inner_->checkpoint();
    }
    void probeWrite() override;

    bool opened() const { return inner_ != nullptr; }

private:
    void commit();
    // Opens the file and joins the session's values with it; throws StoreError when it fails.
    void reopen();
    void passNotes();

    void recordSet(const std::string& key, const PrefValue& value) override {
        pending_.insert_or_assign(key, value);
    }
    void recordDelete(const std::string& key) override {
        pending_.insert_or_assign(key, std::nullopt);
    }
    void recordDeleteAll() override {
        pending_.clear();
        eraseAll_ = true;
    }
    void recordKeepAside(const std::string& key, const PrefValue&,
                         const std::string& reason) override {
        keptAside_.push_back({key, reason});
    }

    Opener open_;
    StoreError why_;
    std::unique_ptr<CachedStore> inner_;
    // Changes since the last commit, for the file once it is open.
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    bool eraseAll_ = false;
    std::vector<std::pair<std::string, std::string>> keptAside_;
};

}  // namespace engine
