// The in-memory table behind every preference store: typed reads and change tracking.
#include "engine/store/cached_store.h"

namespace engine {

template <typename T>
const T* CachedStore::find(std::string_view key) const {
    auto it = table_.find(key);
    return it == table_.end() ? nullptr : std::get_if<T>(&it->second);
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

void CachedStore::set(std::string_view key, PrefValue value) {
    auto it = table_.find(key);
    if (it != table_.end()) {
        // Games rewrite the same value every frame; that must not cost a commit each time.
        if (sameStoredValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        it = table_.emplace(std::string(key), std::move(value)).first;
    }
    recordSet(it->first, it->second);
    setDirty(true);
}

void CachedStore::deleteKey(std::string_view key) {
    auto it = table_.find(key);
    if (it == table_.end()) return;
    std::string erased(it->first);
    table_.erase(it);
    recordDelete(erased);
    setDirty(true);
}

void CachedStore::deleteAll() {
    table_.clear();
    recordDeleteAll();
    setDirty(true);
}

}  // namespace engine
