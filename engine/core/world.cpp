// The world's objects: slots and handles, the name index, component registration, scenes.
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/store/memory_store.h"

namespace engine {

World::World()
    : random_(std::make_unique<Random>(Random::clockSeed())),
      log_(std::make_shared<Log>()),
      store_(std::make_shared<MemoryStore>()),
      resources_(std::make_shared<Resources>()) {}

World::~World() {
    // Children before parents does not matter here: handles resolve through the table, whose
    // entries are emptied one by one with their slots, and no hook runs during teardown.
    routines_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        handles_.entries[i].live = nullptr;
        slots_[i].obj.reset();
    }
}

void World::setStore(std::shared_ptr<PreferenceStore> s) {
    store_ = std::move(s);
    storeKeeper_ = StoreKeeper{};
    if (store_) storeKeeper_.opened(*store_, *log_);
}

GameObject* World::get(ObjectHandle h) const {
    if (h.index() >= handles_.entries.size() ||
        ObjectHandle(&handles_, h.index(), handles_.entries[h.index()].generation) != h)
        return nullptr;
    return h.get();
}

GameObject& World::create(std::string name, GameObject* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
        handles_.entries.push_back({});
        handles_.state.push_back(0);
    }
    handles_.state[index] = kShown;
    Slot& slot = slots_[index];
    ObjectHandle h(&handles_, index, slot.generation);
    slot.obj = std::make_unique<GameObject>(*this, h, name);
    handles_.entries[index] = {slot.obj.get(), slot.generation};
    slot.obj->serial_ = nextSerial_++;
    byName_.emplace(std::move(name), index);
    ++liveCount_;
    if (parent)
        slot.obj->setParent(parent);
    else
        roots_.push_back({slot.obj->serial_, index});  // the newest serial goes last
    return *slot.obj;
}

GameObject& World::instantiate(const ObjectTemplate& tpl, Vec3 position, Vec3 euler,
                               GameObject* parent) {
    GameObject& obj = create(tpl.name + "(Clone)", parent);
    obj.transform.localEuler = euler;
    obj.setPosition(position);  // a world position, under a parent too
    if (tpl.build) {
        Building building(*this);
        tpl.build(obj);
    }
    awakePending();
    return obj;
}

FrameSystem* World::registerComponent(GameObject& obj, Component& c, const SystemKind* runBy,
                                      bool updates) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->createdFrame_ = time_.frameCount;
        if (updates) behaviours_.push_back({b, obj.handle().index()});
        toAwake_.push_back(b);
        toStart_.push_back(b);
        if (b->links_) toLink_.push_back(b);
        awakeDue_ = true;
    }
    if (!runBy) return nullptr;
    FrameSystem& system = systemFor(*runBy);
    system.attached(c);
    return &system;
}

FrameSystem& World::systemFor(const SystemKind& kind) {
    std::unique_ptr<FrameSystem>& slot = systems_[static_cast<size_t>(kind.step)];
    if (!slot) slot = kind.make(*this);
    return *slot;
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

void World::keepRoot(const GameObject& obj, bool root) {
    auto it = std::lower_bound(roots_.begin(), roots_.end(), obj.serial_,
                               [](const RootEntry& r, uint64_t s) { return r.serial < s; });
    const bool kept = it != roots_.end() && it->serial == obj.serial_;
    if (root && !kept) roots_.insert(it, {obj.serial_, obj.handle().index()});
    if (!root && kept) roots_.erase(it);
}

void World::reparented(GameObject& obj) {
    const GameObject* parent = obj.parent();
    keepRoot(obj, !parent || parent->destroyed_);
}

void World::hierarchyChanged(GameObject& obj) {
    const GameObject* parent = obj.parent();
    bool shown = obj.active_ && (!parent || activeInHierarchy(*parent));
    if (shown) awakeDue_ = true;
    uint8_t& st = handles_.state[obj.handle().index()];
    st = shown ? (st | kShown) : (st & ~kShown);
    for (ObjectHandle h : obj.children_)
        if (GameObject* c = get(h)) hierarchyChanged(*c);
}

void World::awakePending() {
    // Awake may create objects that add to the list, or show an object and so call this again
    // from inside the walk: walk by index, and only the outermost call compacts the list.
    if (buildDepth_ == 0 && !toLink_.empty()) resolveLinks();
    if (!awakeDue_ && awakeDepth_ == 0) return;
    awakeDue_ = false;
    ++awakeDepth_;
    for (size_t i = 0; i < toAwake_.size(); ++i) {
        Behaviour* b = toAwake_[i];
        if (!b) continue;
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        toAwake_[i] = nullptr;
        b->awoken_ = true;
        // Woken while a build is still going on (an object shown by the builder): the links
        // take what is there already, and the end of the build tries the rest and reports.
        if (buildDepth_ > 0 && b->links_) linkAll(*b, false);
        b->awake();
    }
    if (--awakeDepth_ == 0) std::erase(toAwake_, nullptr);
}

void World::resolveLinks() {
    auto owners = std::move(toLink_);
    toLink_.clear();
    for (Behaviour* b : owners)
        if (!b->gameObject().destroyed_) linkAll(*b, true);
}

void World::linkAll(Behaviour& owner, bool report) {
    // The list is latest first; resolving in the order they were declared keeps the log in the
    // order of the behaviour's declaration.
    std::vector<SceneLinkBase*> links;
    for (SceneLinkBase* l = owner.links_; l; l = l->next_) links.push_back(l);
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        if ((*it)->object_.empty()) resolve(owner, **it, report);
}

void World::resolve(Behaviour& owner, SceneLinkBase& link, bool report) {
    GameObject* found = nullptr;
    GameObject* parent = nullptr;
    if (link.from_ == LinkFrom::Own) {
        parent = &owner.gameObject();
        found = parent->findChild(link.name_);
    } else if (link.from_ == LinkFrom::Under) {
        parent = link.under_->get();
        found = parent ? parent->findChild(link.name_) : nullptr;
    } else {
        // A shown object first, as find answers; else the one object of that name, hidden.
        found = find(link.name_);
        if (!found) found = locate(link.name_).object;
    }
    if (found && link.take_(link, *found)) {
        link.object_ = found->handle();
        return;
    }
    if (!report) return;
    std::string where;
    if (link.from_ == LinkFrom::Own) where = "under it";
    if (link.from_ == LinkFrom::Under)
        where = parent ? "under \"" + parent->name() + "\"" : "with nothing to look under";
    linkFailed({linkTypeName(typeid(owner)), owner.gameObject().name(), link.name_,
                found ? link.wanted_() : std::string(), std::move(where)});
}

void World::linkFailed(LinkFailure failure) {
    for (const LinkFailure& f : linkFailures_)
        if (f.behaviour == failure.behaviour && f.object == failure.object &&
            f.name == failure.name && f.where == failure.where)
            return;
    log_->line("link not resolved: " + describe(failure));
    linkFailures_.push_back(std::move(failure));
}

GameObject* World::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto [b, e] = byName_.equal_range(first);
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

World::PathTarget World::locate(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    auto [b, e] = byName_.equal_range(first);
    const GameObject* root = nullptr;
    for (auto it = b; it != e; ++it) {
        const GameObject* o = slots_[it->second].obj.get();
        if (!o || o->destroyed_ || (slash != std::string_view::npos && o->parent())) continue;
        if (root) return {nullptr, false};
        root = o;
    }
    if (!root) return {};
    if (slash == std::string_view::npos) return {const_cast<GameObject*>(root), true};
    return {root->findChild(path.substr(slash + 1)), true};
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
    ++sceneLoads_;
    stepsPerFrame_ = 1;
    {
        Building building(*this);
        it->second(*this);
    }
    awakePending();
    storeKeeper_.checkpoint(*store_, *log_);
}

}  // namespace engine
