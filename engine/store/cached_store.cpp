// The in-memory table behind every preference store: typed reads and change tracking.
#include "engine/store/cached_store.h"

namespace engine {

namespace {

// Serves typed reads from one table and tells the backend of changes through the record hooks.
// loaded_ marks entries that still hold what load put there, and reading one as another type puts
// its key in misread_. set and deleteKey look at both before they change anything, so a stored
// value the game cannot use goes through keepAside first.
const char* typeName(const PrefValue& v) {
    switch (v.index()) {
        case 0:
            return "an integer";
        case 1:
            return "a float";
        default:
            return "text";
    }
}

}  // namespace

template <typename T>
const T* CachedStore::find(std::string_view key) const {
    auto it = table_.find(key);
    if (it == table_.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second);
    // Only values from disk are noted; for one the game set itself, a wrong type just reads as
    // absent.
    if (!v && loaded_.count(key)) misread_.insert(it->first);
    return v;
}

int32_t CachedStore::getInt(std::string_view key, int32_t fallback) const {
    const int32_t* v = find<int32_t>(key);
    return v ? *v : fallback;
}

float CachedStore::getFloat(std::string_view key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::optional<std::string> CachedStore::getString(std::string_view key) const {
    const std::string* v = find<std::string>(key);
    if (!v) return std::nullopt;
    return *v;
}

bool CachedStore::hasKey(std::string_view key) const {
    return table_.find(key) != table_.end();
}

void CachedStore::keepAsideIfMisread(std::string_view key, const PrefValue* replacement) {
    auto it = table_.find(key);
    if (it == table_.end() || !loaded_.count(key)) return;
    // A replacement of another type is enough, even if the key was never read: setInt over a
    // loaded text keeps the text aside.
    const bool retyped = replacement && replacement->index() != it->second.index();
    if (!retyped && !misread_.count(key)) return;
    keepAside(key, std::string("the stored value is ") + typeName(it->second) +
                       ", of no use where the game reads another type");
}

void CachedStore::keepAside(std::string_view key, std::string_view reason) {
    auto it = table_.find(key);
    if (it == table_.end()) return;
    note("store: \"" + it->first + "\" is kept aside (" + std::string(reason) +
         "); the game goes on without it");
    // Must come before the erase, as it hands out references into the table's entry.
    recordKeepAside(it->first, it->second, std::string(reason));
    // Copied because recordDelete still needs the key after its entry is gone.
    std::string erased(it->first);
    loaded_.erase(erased);
    misread_.erase(erased);
    table_.erase(it);
    recordDelete(erased);
    setDirty(true);
}

void CachedStore::set(std::string_view key, PrefValue value) {
    keepAsideIfMisread(key, &value);
    // Looked up only now, because the call above may have erased the entry.
    auto it = table_.find(key);
    if (it != table_.end()) {
        // Games rewrite the same value every frame; that must not cost a commit each time.
        if (sameStoredValue(it->second, value)) return;
        it->second = std::move(value);
        // The value is now the game's own, so a later read as another type no longer marks it.
        loaded_.erase(it->first);
    } else {
        it = table_.emplace(std::string(key), std::move(value)).first;
    }
    recordSet(it->first, it->second);
    setDirty(true);
}

void CachedStore::deleteKey(std::string_view key) {
    keepAsideIfMisread(key, nullptr);
    auto it = table_.find(key);
    if (it == table_.end()) return;
    std::string erased(it->first);
    loaded_.erase(erased);
    table_.erase(it);
    recordDelete(erased);
    setDirty(true);
}

// Unlike deleteKey, this does not call recordKeepAside for misread values.
void CachedStore::deleteAll() {
    table_.clear();
    loaded_.clear();
    misread_.clear();
    recordDeleteAll();
    setDirty(true);
}

}  // namespace engine
