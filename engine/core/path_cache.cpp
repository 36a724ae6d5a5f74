// Kept paths and their lookups.
#include "engine/core/path_cache.h"

#include "engine/core/world.h"

namespace engine {

namespace {

// Addresses of passing strings pile up; past this many the address index starts again.
constexpr size_t kMaxAddresses = 512;

}  // namespace

PathCache::Kept& PathCache::kept(std::string_view path) {
    if (auto a = byAddress_.find(path.data()); a != byAddress_.end() && a->second->path == path)
        return *a->second;
    auto it = byText_.find(path);
    if (it == byText_.end())
        it = byText_.emplace(std::string(path), Kept{std::string(path), {}}).first;
    if (byAddress_.size() >= kMaxAddresses) byAddress_.clear();
    byAddress_[path.data()] = &it->second;
    return it->second;
}

GameObject* PathCache::find(std::string_view path) {
    Kept& k = kept(path);
    if (GameObject* o = k.object.get()) return o->activeInHierarchy() ? o : nullptr;
    const World::PathTarget target = world_->locate(path);
    if (!target.unique) return world_->find(path);
    if (!target.object) return nullptr;
    k.object = target.object->handle();
    return target.object->activeInHierarchy() ? target.object : nullptr;
}

}  // namespace engine
