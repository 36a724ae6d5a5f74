// Removing objects from the world: immediate and delayed destroys, and the removal step that
// frees them, children with them.
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

void World::destroy(GameObject& obj) {
    if (obj.destroyed_) return;
    markDestroyed(obj);
}

void World::destroy(GameObject& obj, float delay) {
    if (delay <= 0) return destroy(obj);
    double at = time_.time + delay;
    if (obj.destroyAt_ < 0) timedRemovals_.push_back(obj.handle());
    if (obj.destroyAt_ < 0 || at < obj.destroyAt_) obj.destroyAt_ = at;
    removalsPending_ = true;
}

void World::markDestroyed(GameObject& obj) {
    obj.destroyed_ = true;
    handles_.state[obj.handle().index()] |= kGone;
    handles_.entries[obj.handle().index()].live = nullptr;
    removalsPending_ = true;
    dueRemovals_.push_back(obj.handle().index());
    for (auto h : obj.children_)
        if (h.index() < slots_.size())
            if (GameObject* c = slots_[h.index()].obj.get(); c && !c->destroyed_) markDestroyed(*c);
}

void World::removeDue() {
    if (!removalsPending_) return;
    removalsPending_ = false;
    // Only the objects given a delay are looked at, not every slot; those due are taken in slot
    // order, as a walk over the slots would take them.
    std::vector<uint32_t> dueNow;
    std::erase_if(timedRemovals_, [&](ObjectHandle h) {
        GameObject* o = h.get();
        if (!o) return true;
        if (time_.time < o->destroyAt_) return false;
        dueNow.push_back(h.index());
        return true;
    });
    std::sort(dueNow.begin(), dueNow.end());
    for (uint32_t index : dueNow)
        if (GameObject* o = slots_[index].obj.get(); o && !o->destroyed_) markDestroyed(*o);
    if (!timedRemovals_.empty()) removalsPending_ = true;
    // A frame that only waits for delayed removals frees nothing: the lists need no pass.
    if (dueRemovals_.empty()) return;
    auto due = std::move(dueRemovals_);
    dueRemovals_.clear();
    // Collected before any hook runs: a hook may add components or create objects.
    std::vector<Behaviour*> leaving;
    for (uint32_t index : due)
        if (GameObject* o = slots_[index].obj.get())
            for (auto& e : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(e.ptr.get()); b && b->awoken_)
                    leaving.push_back(b);
    for (Behaviour* b : leaving) b->onDestroy();
    // Removals asked for by onDestroy wait for the next removal step.
    std::vector<const Component*> dying;
    for (uint32_t index : due)
        if (GameObject* o = slots_[index].obj.get())
            for (auto& e : o->components_) {
                dying.push_back(e.ptr.get());
                if (e.system) e.system->leaving(*e.ptr);
            }
    // The objects still exist, so the other side of an ended contact can look at them.
    for (auto& system : systems_)
        if (system) system->leavingDone();
    std::sort(dying.begin(), dying.end());
    auto gone = [&](const Component* c) {
        return !c || std::binary_search(dying.begin(), dying.end(), c);
    };
    std::erase_if(behaviours_, [&](const Ticked& t) { return gone(t.behaviour); });
    std::erase_if(toAwake_, gone);
    std::erase_if(toStart_, gone);
    std::erase_if(toLink_, gone);
    for (uint32_t index : due) erase(index);
}

void World::erase(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.obj) return;
    GameObject& o = *s.obj;
    if (GameObject* par = o.parent(); par && !par->destroyed_) {
        auto& c = par->children_;
        c.erase(std::remove(c.begin(), c.end(), o.handle()), c.end());
    }
    auto [b, e] = byName_.equal_range(o.name());
    for (auto it = b; it != e; ++it)
        if (it->second == index) {
            byName_.erase(it);
            break;
        }
    keepRoot(o, false);
    s.obj.reset();
    handles_.state[index] = 0;
    ++s.generation;
    handles_.entries[index] = {nullptr, s.generation};
    freeSlots_.push_back(index);
    --liveCount_;
}

}  // namespace engine
