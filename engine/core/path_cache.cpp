// Kept paths and their lookups.
#include "engine/core/path_cache.h"

#include "engine/core/world.h"

namespace engine {

PathCache::Kept& PathCache::kept(std::string_view path) {
    const auto address = reinterpret_cast<uintptr_t>(path.data());
    Recent& r = recent_[(address ^ (address >> 7)) % kRecent];
    if (r.data == path.data() && r.kept->path == path) return *r.kept;
    auto it = byText_.find(path);
    if (it == byText_.end())
        it = byText_.emplace(std::string(path), Kept{std::string(path), {}}).first;
    r = {path.data(), &it->second};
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
