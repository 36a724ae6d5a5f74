// The preference store: permanent progress as typed values by key, behind one interface so that
// the game runs on SQLite and the tests on memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Not thread-safe: the world owns the store and touches it from the frame thread only.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // An absent key, or one stored with another type, reads as the fallback.
    virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    // A write replaces the key's value and its type; later reads see it at once.
    virtual void setInt(std::string_view key, int32_t v) = 0;
    virtual void setFloat(std::string_view key, float v) = 0;
    virtual void setString(std::string_view key, std::string_view v) = 0;
    // The same write, taking the text over instead of copying it: for values of megabytes.
    virtual void moveString(std::string_view key, std::string&& v) { setString(key, v); }
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Moves the key's value out of the way, as it is, to a place where nothing writes over it
    // (each call keeps its own copy), and the key reads as absent from then on. For a value the
    // game cannot use, so that its bytes survive for a bug report. Nothing when the key is absent.
    virtual void keepAside(std::string_view key, std::string_view reason) = 0;

    // Everything written so far reaches the disk now, in one transaction.
    virtual void flush() = 0;
    // The world calls this at the end of every tick: commit if anything changed since the last
    // commit, so that a killed process loses at most the frame it was in.
    virtual void endFrame() = 0;
    // Asks for the write-ahead log to be folded back into the database, without waiting for it;
    // throws StoreError when an earlier checkpoint failed (the store still works without one).
    virtual void checkpoint() {}
    // Throws StoreError when a commit could not land now (a read-only file, a lock held by
    // another process); writes nothing. Lets a store found unwritable at open say so before the
    // first change, and lets a clean store tell when the trouble has passed.
    virtual void probeWrite() {}

    // One player action: everything it writes is to reach the disk in a single commit, all of
    // it or none. While an action is open the store keeper commits nothing (a flush the action
    // asks for waits), so a kill or a failing disk never lands half of it; engine::StoreAction
    // opens one for a scope and commits when the outermost closes. A commit that fails keeps
    // every write in memory and is retried whole, so the action still lands together.
    void beginAction() {
        if (openActions_++ == 0) actionBegins();
    }
    void endAction() {
        if (openActions_ > 0) --openActions_;
    }
    bool inAction() const { return openActions_ > 0; }

    // True while some write has not been committed yet.
    bool dirty() const { return dirty_; }
    // The keys whose writes have not been committed yet, for telling the player what a failed
    // last save leaves unsaved.
    virtual std::vector<std::string> unsavedKeys() const { return {}; }
    // Lines for the log about values the store found it could not use and kept aside, since the
    // last call.
    std::vector<std::string> takeNotes() { return std::move(notes_); }

protected:
    // Called when the outermost action opens: what was written before it is not part of it.
    virtual void actionBegins() {}
    void setDirty(bool dirty) { dirty_ = dirty; }
    void note(std::string line) { notes_.push_back(std::move(line)); }

private:
    bool dirty_ = false;
    int openActions_ = 0;
    std::vector<std::string> notes_;
};

}  // namespace engine
