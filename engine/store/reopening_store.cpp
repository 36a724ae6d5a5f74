// Opening the store file late and joining the session's changes with what it holds.
#include "engine/store/reopening_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// An empty optional deletes the key; otherwise the type held picks the setter, so an int stays an
// int and a float a float in the target store.
void write(PreferenceStore& store, const std::string& key, const std::optional<PrefValue>& value) {
    if (!value)
        store.deleteKey(key);
    else if (const int32_t* i = std::get_if<int32_t>(&*value))
        store.setInt(key, *i);
    else if (const float* f = std::get_if<float>(&*value))
        store.setFloat(key, *f);
    else
        store.setString(key, std::get<std::string>(*value));
}

// An absent number reads as 0, so the two are one value to the game.
std::optional<int64_t> asNumber(const std::optional<PrefValue>& v) {
    if (!v) return 0;
    if (const int32_t* i = std::get_if<int32_t>(&*v)) return *i;
    // Floats and strings give no number, which makes join() pass over its Add and Raise arithmetic
    // and compare the values as Guarded does.
    return std::nullopt;
}

// Two present values must match in type and bits. When one is absent, the other must be int 0 or
// float +0 to count as the same; -0 and an empty string count as different.
bool readsTheSame(const std::optional<PrefValue>& a, const std::optional<PrefValue>& b) {
    if (a && b) return sameStoredValue(*a, *b);
    const std::optional<PrefValue>& present = a ? a : b;
    if (!present) return true;
    if (const float* f = std::get_if<float>(&*present)) return *f == 0 && !std::signbit(*f);
    return asNumber(present) == 0;
}

std::optional<PrefValue> copyOf(const PrefValue* v) {
    return v ? std::optional<PrefValue>(*v) : std::nullopt;
}

}  // namespace

void ReopeningStore::probeWrite() {
    if (!inner_) {
        // Sealing comes first because reopen() joins only what is sealed, then replaces the table
        // with the file's values.
        seal();
        reopen();
        inner_->flush();
    }
    inner_->probeWrite();
}

std::vector<std::string> ReopeningStore::unsavedKeys() const {
    std::set<std::string, std::less<>> keys(changed_.begin(), changed_.end());
    if (inner_) {
        for (std::string& k : inner_->unsavedKeys()) keys.insert(std::move(k));
    } else {
        keys.insert(sessionKeys_.begin(), sessionKeys_.end());
        for (const Batch& b : batches_)
            for (const Change& c : b.changes) keys.insert(c.key);
    }
    return {keys.begin(), keys.end()};
}

void ReopeningStore::seal() {
    if (changed_.empty() && !eraseAll_) return;
    Batch batch;
    batch.eraseAll = eraseAll_;
    // After an erase each key starts from absent, so older sealed values must not serve as the
    // state before.
    if (eraseAll_) sealed_.clear();
    for (const std::string& key : changed_) {
        const AwayMerge rule = rules_ ? rules_(key) : AwayMerge::Guarded;
        // The session's own values need no history: its last one is what lands.
        if (rule == AwayMerge::Session) {
            // Only the key is kept here; reopen() reads its value from the table at that time.
            sessionKeys_.insert(key);
            continue;
        }
        // A key never sealed was absent before, since the session starts empty.
        auto it = sealed_.find(key);
        std::optional<PrefValue> before = it == sealed_.end() ? std::nullopt : it->second;
        std::optional<PrefValue> after = copyOf(current(key));
        sealed_.insert_or_assign(key, after);
        // A value changed and put back between two commits, say 5 to 7 to 5, leaves no change to
        // join.
        if (!readsTheSame(before, after))
            batch.changes.push_back({key, std::move(before), std::move(after)});
    }
    changed_.clear();
    eraseAll_ = false;
    // Values the session made and then set aside never reached a file; there is none to keep
    // them in.
    keptAside_.clear();
    if (batch.eraseAll || !batch.changes.empty()) batches_.push_back(std::move(batch));
}

std::vector<std::string> ReopeningStore::join(const Batch& batch) {
    std::vector<std::string> stops;
    std::vector<std::pair<const std::string*, std::optional<PrefValue>>> writes;
    for (const Change& c : batch.changes) {
        // A batch that erases everything is judged against an empty file, because its deleteAll()
        // runs ahead of its writes.
        const std::optional<PrefValue> onFile =
            batch.eraseAll ? std::nullopt : copyOf(inner_->peek(c.key));
        const AwayMerge rule = rules_ ? rules_(c.key) : AwayMerge::Guarded;
        const std::optional<int64_t> was = asNumber(c.before), is = asNumber(c.after),
                                     has = asNumber(onFile);
        if (rule == AwayMerge::Add && was && is && has) {
            // With 100 before, 70 after and 50 on file, the balance becomes 20; with 20 on file it
            // would be -10, which stops the batch. The sum is taken in 64 bits so that it cannot
            // overflow before the cap at INT32_MAX.
            const int64_t balance = *has + (*is - *was);
            if (balance < 0)
                stops.push_back(c.key);
            else
                writes.emplace_back(
                    &c.key, PrefValue(static_cast<int32_t>(std::min<int64_t>(balance, INT32_MAX))));
        } else if (rule == AwayMerge::Raise && c.after && is && has) {
            writes.emplace_back(&c.key, PrefValue(static_cast<int32_t>(std::max(*has, *is))));
        } else if (readsTheSame(onFile, c.before)) {
            writes.emplace_back(&c.key, c.after);
        } else {
            stops.push_back(c.key);
        }
    }
    // Nothing has touched the file's store up to here, so one stopped key leaves the whole batch
    // unapplied.
    if (!stops.empty()) return stops;
    if (batch.eraseAll) inner_->deleteAll();
    for (const auto& [key, value] : writes) write(*inner_, *key, value);
    return stops;
}

void ReopeningStore::reopen() {
    try {
        // If opening throws, the batches stay in place for the next try.
        inner_ = open_();
    } catch (const StoreError& e) {
        why_ = e;
        throw;
    }
    // Batches join in commit order, each one compared with what the earlier ones left. Once a
    // Guarded change from 1 to 2 is dropped, a later one from 2 to 3 stops too unless the file
    // already holds 2.
    for (const Batch& batch : batches_) {
        const std::vector<std::string> stops = join(batch);
        if (stops.empty()) continue;
        std::string keys;
        for (const std::string& k : stops) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
        note("store: the file opened again and holds other values for " + keys +
             " than this session started from; a change made meanwhile is dropped with "
             "everything committed together with it, what it cost and what it paid");
    }
    // These follow the batches so that an erase in a batch cannot remove them, and precede
    // replaceAll(), which overwrites the table they are read from.
    for (const std::string& key : sessionKeys_) write(*inner_, key, copyOf(current(key)));
    batches_.clear();
    sealed_.clear();
    sessionKeys_.clear();
    // From now on the session reads what the file holds.
    replaceAll(*inner_);
    passNotes();
}

void ReopeningStore::forward() {
    // Values go aside before the erase and the writes, which would otherwise destroy them in the
    // file's store.
    for (const auto& [key, reason] : keptAside_) inner_->keepAside(key, reason);
    if (eraseAll_) inner_->deleteAll();
    // A key set several times since the last commit is written once, with its latest value.
    for (const std::string& key : changed_) write(*inner_, key, copyOf(current(key)));
    changed_.clear();
    eraseAll_ = false;
    keptAside_.clear();
}

void ReopeningStore::passNotes() {
    for (std::string& line : inner_->takeNotes()) note(std::move(line));
}

void ReopeningStore::commit() {
    if (!dirty()) return;
    if (!inner_) {
        // Each commit is a batch of its own, whether or not the file opens now.
        seal();
        // A throw here leaves the store dirty, so the next commit tries to open again with the
        // batches already sealed.
        reopen();
    } else {
        forward();
    }
    // The changes now wait in the file's store; when its commit fails, the next commit here
    // only tries that commit again.
    inner_->flush();
    passNotes();
    setDirty(false);
}

}  // namespace engine
