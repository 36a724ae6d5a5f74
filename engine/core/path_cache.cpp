// Kept paths and their lookups.
#include "engine/core/path_cache.h"

#include "engine/core/world.h"

namespace engine {

PathCache::Kept& PathCache::keep(std::string_view path, Recent* places) {
    auto it = byText_.find(path);
    if (it == byText_.end())
        it = byText_.emplace(std::string(path), Kept{std::string(path), {}}).first;
    places[1] = places[0];
    // A rehash of byText_ does not move its elements and nothing erases them, so this pointer
    // stays good.
    places[0] = {path.data(), path.size(), &it->second};
    return it->second;
}

GameObject* PathCache::locate(Kept& k, std::string_view path) {
    const World::PathTarget target = world_->locate(path);
    // Nothing is kept here, so k.object still resolves to nothing and the next ask comes back to
    // this lookup.
    if (!target.unique) return world_->find(path);
    if (!target.object) return nullptr;
    k.object = target.object->handle();
    return target.object->activeInHierarchy() ? target.object : nullptr;
}

}  // namespace engine
