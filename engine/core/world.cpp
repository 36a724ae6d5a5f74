// The world: object slots and handles, the frame order, removal, scenes, routines, messages.
#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"

namespace engine {

GameObject* ObjectHandle::get() const { return world_ ? world_->get(*this) : nullptr; }

World::World()
    : random_(std::make_unique<Random>(Random::clockSeed())),
      log_(std::make_shared<Log>()),
      store_(std::make_shared<MemoryStore>()),
      resources_(std::make_shared<Resources>()),
      physics_(std::make_unique<PhysicsWorld>(*this)) {}

World::~World() {
    // Children before parents does not matter here: handles resolve through the slots, which
    // are emptied one by one, and no hook runs during teardown.
    routines_.clear();
    for (auto& s : slots_) s.obj.reset();
}

void World::setStore(std::shared_ptr<PreferenceStore> s) { store_ = std::move(s); }

GameObject* World::get(ObjectHandle h) const {
    if (h.empty() || h.index() >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index()];
    if (!s.obj || s.obj->destroyed_ || ObjectHandle(const_cast<World*>(this), h.index(),
                                                     s.generation) != h)
        return nullptr;
    return s.obj.get();
}

GameObject& World::create(std::string name, GameObject* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    ObjectHandle h(this, index, slot.generation);
    slot.obj = std::make_unique<GameObject>(*this, h, name);
    slot.obj->serial_ = nextSerial_++;
    byName_.emplace(std::move(name), index);
    ++liveCount_;
    if (parent) slot.obj->setParent(parent);
    return *slot.obj;
}

GameObject& World::instantiate(const ObjectTemplate& tpl, Vec3 position, Vec3 euler,
                               GameObject* parent) {
    GameObject& obj = create(tpl.name + "(Clone)", parent);
    obj.transform.localPosition = position;
    obj.transform.localEuler = euler;
    if (tpl.build) tpl.build(obj);
    awakePending();
    return obj;
}

void World::registerComponent(GameObject& obj, Component& c) {
    (void)obj;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->createdFrame_ = time_.frameCount;
        behaviours_.push_back(b);
        toAwake_.push_back(b);
    }
    if (auto* a = dynamic_cast<Animator*>(&c)) animators_.push_back(a);
    if (auto* col = dynamic_cast<Collider*>(&c)) physics_->add(*col);
}

void World::renamed(GameObject& obj, const std::string& oldName) {
    uint32_t index = obj.handle().index();
    auto [b, e] = byName_.equal_range(oldName);
    for (auto it = b; it != e; ++it)
        if (it->second == index) {
            byName_.erase(it);
            break;
        }
    byName_.emplace(obj.name(), index);
}

void World::awakePending() {
    // Awake may create objects that add to the list; walk by index.
    for (size_t i = 0; i < toAwake_.size(); ++i) {
        Behaviour* b = toAwake_[i];
        if (!b) continue;
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        toAwake_[i] = nullptr;
        b->awoken_ = true;
        b->awake();
    }
    std::erase(toAwake_, nullptr);
}

GameObject* World::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    auto [b, e] = byName_.equal_range(std::string(first));
    GameObject* best = nullptr;
    for (auto it = b; it != e; ++it) {
        GameObject* o = slots_[it->second].obj.get();
        if (!o || o->destroyed_ || !o->activeInHierarchy()) continue;
        if (slash != std::string_view::npos && o->parent()) continue;  // a path starts at a root
        // The earliest created match wins, so a lookup does not depend on slot reuse.
        if (!best || o->serial_ < best->serial_) best = o;
    }
    if (!best || slash == std::string_view::npos) return best;
    GameObject* c = best->findChild(path.substr(slash + 1));
    return c && c->activeInHierarchy() ? c : nullptr;
}

void World::destroy(GameObject& obj) {
    if (obj.destroyed_) return;
    markDestroyed(obj);
}

void World::destroy(GameObject& obj, float delay) {
    if (delay <= 0) return destroy(obj);
    double at = time_.time + delay;
    if (obj.destroyAt_ < 0 || at < obj.destroyAt_) obj.destroyAt_ = at;
    removalsPending_ = true;
}

void World::markDestroyed(GameObject& obj) {
    obj.destroyed_ = true;
    removalsPending_ = true;
    dueRemovals_.push_back(obj.handle().index());
    for (auto h : obj.children_)
        if (h.index() < slots_.size())
            if (GameObject* c = slots_[h.index()].obj.get(); c && !c->destroyed_) markDestroyed(*c);
}

void World::keepOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->parent()) root = root->parent();
    root->keepOnLoad_ = true;
}

void World::registerScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void World::loadScene(std::string name) { pendingScene_ = std::move(name); }

void World::loadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_->line("scene not found: " + name);
        return;
    }
    for (auto& s : slots_) {
        if (!s.obj || s.obj->destroyed_ || s.obj->parent()) continue;
        if (!s.obj->keepOnLoad_) markDestroyed(*s.obj);
    }
    removeDue();
    sceneName_ = name;
    it->second(*this);
    awakePending();
    store_->checkpoint();
}

void World::startRoutine(GameObject& owner, Routine r) {
    RoutineSlot slot{owner.handle(), std::move(r), false};
    // A routine runs to its first wait at once, as it would when started from a hook.
    slot.routine.resume();
    if (slot.routine.done()) return;
    armWait(slot);
    routines_.push_back(std::move(slot));
}

void World::post(ObjectHandle target, std::string message) {
    messages_.emplace_back(target, std::move(message));
}

void World::tick(float frameSeconds) {
    inTick_ = true;
    awakePending();
    time_.unscaledDeltaTime = frameSeconds;
    time_.deltaTime = frameSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += frameSeconds;
    ++time_.frameCount;

    runStarts();
    runUpdates();
    runAnimators();
    physics_->step();
    runRoutines();
    deliverMessages();
    removeDue();
    inTick_ = false;
    store_->endFrame();

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void World::runStarts() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || b->started_ || !b->awoken_) continue;
        if (b->createdFrame_ >= time_.frameCount) continue;  // made during this tick
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !b->enabled || !o.activeInHierarchy()) continue;
        b->started_ = true;
        b->start();
    }
}

void World::runUpdates() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enabled) continue;
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        b->update();
    }
}

void World::runAnimators() {
    size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a || !a->enabled) continue;
        GameObject& o = a->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        a->advance(time_);
    }
}

void World::armWait(RoutineSlot& r) {
    RoutineWait& w = r.routine.wait();
    if (w.kind == RoutineWait::Kind::Seconds) w.until = time_.time + w.seconds;
    if (w.kind == RoutineWait::Kind::UnscaledSeconds) w.until = time_.unscaledTime + w.seconds;
    r.armed = true;
}

bool World::waitOver(RoutineSlot& r) const {
    const RoutineWait& w = r.routine.wait();
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return time_.time >= w.until;
        case RoutineWait::Kind::UnscaledSeconds: return time_.unscaledTime >= w.until;
        case RoutineWait::Kind::Until: return !w.ready || w.ready();
    }
    return true;
}

void World::runRoutines() {
    // Routines started during this step wait for the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineSlot& r = routines_[i];
        if (r.routine.done()) continue;
        GameObject* owner = get(r.owner);
        if (!owner) {
            r.routine = Routine();
            continue;
        }
        if (!waitOver(r)) continue;
        Routine::Handle h = r.routine.handle();
        h.resume();
        if (!h.done()) armWait(routines_[i]);
    }
    std::erase_if(routines_, [](const RoutineSlot& r) { return r.routine.done(); });
}

void World::deliverMessages() {
    auto queued = std::move(messages_);
    messages_.clear();
    for (auto& [target, name] : queued)
        if (GameObject* o = get(target)) o->sendMessage(name);
}

void World::removeDue() {
    if (!removalsPending_) return;
    removalsPending_ = false;
    for (auto& s : slots_)
        if (s.obj && !s.obj->destroyed_ && s.obj->destroyAt_ >= 0) {
            if (time_.time >= s.obj->destroyAt_)
                markDestroyed(*s.obj);
            else
                removalsPending_ = true;
        }
    auto due = std::move(dueRemovals_);
    dueRemovals_.clear();
    for (uint32_t index : due)
        if (GameObject* o = slots_[index].obj.get())
            o->forEachComponent([](Component& c) {
                if (auto* b = dynamic_cast<Behaviour*>(&c)) b->onDestroy();
            });
    // onDestroy may have asked for more removals; they are all marked by now.
    std::unordered_set<const Component*> dying;
    for (uint32_t index : due)
        if (GameObject* o = slots_[index].obj.get())
            for (auto& e : o->components_) {
                dying.insert(e.ptr.get());
                if (auto* col = dynamic_cast<Collider*>(e.ptr.get())) physics_->remove(*col);
            }
    auto gone = [&](const Component* c) { return c && dying.count(c) > 0; };
    std::erase_if(behaviours_, [&](Behaviour* b) { return !b || gone(b); });
    std::erase_if(toAwake_, [&](Behaviour* b) { return !b || gone(b); });
    std::erase_if(animators_, [&](Animator* a) { return !a || gone(a); });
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
    s.obj.reset();
    ++s.generation;
    freeSlots_.push_back(index);
    --liveCount_;
}

}  // namespace engine
