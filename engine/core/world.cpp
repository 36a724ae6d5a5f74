// The world: object slots and handles, the frame order, removal, scenes, routines, messages.
#include "engine/core/world.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"

namespace engine {

GameObject* ObjectHandle::get() const {
    return world_ ? world_->get(*this) : nullptr;
}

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

void World::setStore(std::shared_ptr<PreferenceStore> s) {
    store_ = std::move(s);
    storeKeeper_ = StoreKeeper{};
    if (store_) storeKeeper_.opened(*store_, *log_);
}

GameObject* World::get(ObjectHandle h) const {
    if (h.empty() || h.index() >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index()];
    if (!s.obj || s.obj->destroyed_ ||
        ObjectHandle(const_cast<World*>(this), h.index(), s.generation) != h)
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
        state_.push_back(0);
    }
    state_[index] = kShown;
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
    obj.transform.localEuler = euler;
    obj.setPosition(position);  // a world position, under a parent too
    if (tpl.build) tpl.build(obj);
    awakePending();
    return obj;
}

void World::registerComponent(GameObject& obj, Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->createdFrame_ = time_.frameCount;
        behaviours_.push_back({b, obj.handle().index()});
        toAwake_.push_back(b);
        toStart_.push_back(b);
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

void World::hierarchyChanged(GameObject& obj) {
    const GameObject* parent = obj.parent();
    bool shown = obj.active_ && (!parent || activeInHierarchy(*parent));
    uint8_t& st = state_[obj.handle().index()];
    st = shown ? (st | kShown) : (st & ~kShown);
    for (ObjectHandle h : obj.children_)
        if (GameObject* c = get(h)) hierarchyChanged(*c);
}

void World::awakePending() {
    // Awake may create objects that add to the list, or show an object and so call this again
    // from inside the walk: walk by index, and only the outermost call compacts the list.
    ++awakeDepth_;
    for (size_t i = 0; i < toAwake_.size(); ++i) {
        Behaviour* b = toAwake_[i];
        if (!b) continue;
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        toAwake_[i] = nullptr;
        b->awoken_ = true;
        b->awake();
    }
    if (--awakeDepth_ == 0) std::erase(toAwake_, nullptr);
}

GameObject* World::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto [b, e] = byName_.equal_range(std::string(first));
    GameObject* best = nullptr;
    uint64_t bestSerial = 0;
    for (auto it = b; it != e; ++it) {
        GameObject* o = slots_[it->second].obj.get();
        if (!o || o->destroyed_ || !o->activeInHierarchy()) continue;
        if (slash != std::string_view::npos && o->parent()) continue;  // a path starts at a root
        // The earliest created match wins, so a lookup does not depend on slot reuse.
        if (best && o->serial_ > bestSerial) continue;
        GameObject* hit = rest.empty() ? o : o->findChild(rest);
        if (!hit || !hit->activeInHierarchy()) continue;
        best = hit;
        bestSerial = o->serial_;
    }
    return best;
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
    state_[obj.handle().index()] |= kGone;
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

bool World::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

void World::loadScene(std::string name) {
    pendingScene_ = std::move(name);
}

void World::loadSceneNow(const std::string& name) {
    // Inside a tick or an awake the objects being walked would be freed under the walk.
    if (inTick_ || awakeDepth_ > 0) return loadScene(name);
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
    stepsPerFrame_ = 1;
    it->second(*this);
    awakePending();
    storeKeeper_.checkpoint(*store_, *log_);
}

void World::startRoutine(GameObject& owner, Routine r) {
    RoutineSlot slot{owner.handle(), std::move(r), 0};
    // A routine runs to its first wait at once, as it would when started from a hook.
    slot.routine.resume();
    if (slot.routine.done()) return;
    armWait(slot);
    routines_.push_back(std::move(slot));
}

void World::post(ObjectHandle target, std::string message) {
    messages_.emplace_back(target, std::move(message));
}

void World::postAnswer(std::function<void()> answer, uint32_t frames) {
    answers_.emplace_back(time_.frameCount + std::max<uint32_t>(frames, 1), std::move(answer));
}

void World::tick(float frameSeconds) {
    // The count is fixed for the whole frame; a step that changes the speed or pauses the game
    // changes the next frame.
    const int steps = time_.timeScale > 0 ? stepsPerFrame_ : 1;
    for (int i = 0; i < steps; ++i) step(frameSeconds, steps);
}

void World::step(float frameSeconds, int steps) {
    inTick_ = true;
    awakePending();
    time_.unscaledDeltaTime = frameSeconds / static_cast<float>(steps);
    time_.stepSeconds = frameSeconds;
    time_.deltaTime = frameSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    ++time_.frameCount;

    deliverAnswers();
    runStarts();
    runUpdates();
    runAnimators();
    physics_->step();
    runRoutines();
    deliverMessages();
    removeDue();
    inTick_ = false;
    storeKeeper_.endFrame(*store_, time_.unscaledTime, *log_);

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void World::runStarts() {
    // A start may create objects, which join the list to start next frame.
    for (size_t i = 0; i < toStart_.size(); ++i) {
        Behaviour* b = toStart_[i];
        if (!b->awoken_ || b->createdFrame_ >= time_.frameCount) continue;
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !b->enabled || !activeInHierarchy(o)) continue;
        toStart_[i] = nullptr;
        b->started_ = true;
        b->start();
    }
    std::erase(toStart_, nullptr);
}

void World::runUpdates() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        auto [b, slot] = behaviours_[i];
        if (state_[slot] != kShown || !b->started_ || !b->enabled) continue;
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
    r.armedFrame = time_.frameCount;
}

bool World::waitOver(RoutineSlot& r) const {
    // A routine that waits from an update resumes in a later frame, never in the same one.
    if (r.armedFrame >= time_.frameCount) return false;
    const RoutineWait& w = r.routine.wait();
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return time_.time >= w.until;
        case RoutineWait::Kind::UnscaledSeconds:
            return time_.unscaledTime >= w.until;
        case RoutineWait::Kind::Until:
            return !w.ready || w.ready();
    }
    return true;
}

void World::runRoutines() {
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

void World::deliverAnswers() {
    // An answer may post further answers; they wait for their own frame.
    std::vector<std::function<void()>> due;
    std::erase_if(answers_, [&](auto& a) {
        if (a.first > time_.frameCount) return false;
        due.push_back(std::move(a.second));
        return true;
    });
    for (auto& answer : due) answer();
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
                if (auto* col = dynamic_cast<Collider*>(e.ptr.get())) physics_->remove(*col);
            }
    // The objects still exist, so the other side of an ended contact can look at them.
    physics_->endRemovedContacts();
    std::sort(dying.begin(), dying.end());
    auto gone = [&](const Component* c) {
        return !c || std::binary_search(dying.begin(), dying.end(), c);
    };
    std::erase_if(behaviours_, [&](const Ticked& t) { return gone(t.behaviour); });
    std::erase_if(toAwake_, gone);
    std::erase_if(toStart_, gone);
    std::erase_if(animators_, gone);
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
    state_[index] = 0;
    ++s.generation;
    freeSlots_.push_back(index);
    --liveCount_;
}

}  // namespace engine
