// Scene objects: hierarchy, world transform and component lookup.
#include "engine/core/game_object.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/world.h"

namespace engine {

namespace {

// Whether a turn about y faces the object the other way: more than 90 and less than 270 degrees,
// taken modulo 360 (what is below 360 already is its own remainder).
bool facesBack(float eulerY) {
    float ey = std::fabs(eulerY);
    if (!(ey < 360.0f)) ey = std::fmod(ey, 360.0f);
    return ey > 90.0f && ey < 270.0f;
}

}  // namespace

// Usable only once GameObject::attach has set object_, so not from a component's constructor.
World& Component::world() const {
    return object_->world();
}
ObjectHandle Component::handle() const {
    return object_->handle();
}

GameObject::GameObject(World& world, ObjectHandle self, std::string name)
    : world_(&world), self_(self), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The new name is in place before the world is told, so renamed() can read it from the object and
// gets the old one as an argument.
void GameObject::setName(std::string name) {
    std::string old = std::move(name_);
    name_ = std::move(name);
    world_->renamed(*this, old);
}

void GameObject::setActive(bool active) {
    // Setting the same value again stops here, without a hierarchy notice or a wake-up.
    if (active_ == active) return;
    active_ = active;
    world_->hierarchyChanged(*this);
    // Behaviours of an object built inactive wake when it is first shown.
    if (active) world_->awakePending();
}

void GameObject::setParent(GameObject* parent) {
    if (GameObject* old = parent_.get()) {
        auto& c = old->children_;
        c.erase(std::remove(c.begin(), c.end(), self_), c.end());
    }
    parent_ = parent ? parent->self_ : ObjectHandle();
    if (parent) parent->children_.push_back(self_);
    world_->reparented(*this);
    world_->hierarchyChanged(*this);
}

bool GameObject::mirrored() const {
    bool m = false;
    for (const GameObject* o = this; o; o = o->parent()) {
        if (facesBack(o->transform.localEuler.y)) m = !m;
        if (o->transform.localScale.x < 0) m = !m;
    }
    return m;
}

// Signs multiply along with sizes, but turns are left out; a half turn shows in mirrored() and not
// here.
Vec3 GameObject::lossyScale() const {
    Vec3 s = transform.localScale;
    for (const GameObject* o = parent(); o; o = o->parent()) {
        s.x *= o->transform.localScale.x;
        s.y *= o->transform.localScale.y;
        s.z *= o->transform.localScale.z;
    }
    return s;
}

// Positions compose through parent scale and a mirroring turn about y; the game turns objects
// only by 180 degrees about y, so no general rotation is needed.
Vec3 GameObject::position() const {
    Vec3 p = transform.localPosition;
    for (const GameObject* o = parent(); o; o = o->parent()) {
        const Transform& t = o->transform;
        const float flip = facesBack(t.localEuler.y) ? -1.0f : 1.0f;
        p = {t.localPosition.x + flip * p.x * t.localScale.x,
             t.localPosition.y + p.y * t.localScale.y, t.localPosition.z + p.z * t.localScale.z};
    }
    return p;
}

// Each figure composes exactly as its own function does, so the answers are the same bits.
GameObject::WorldPose GameObject::pose() const {
    WorldPose r{transform.localPosition, transform.localScale,
                facesBack(transform.localEuler.y) != (transform.localScale.x < 0)};
    for (const GameObject* o = parent(); o; o = o->parent()) {
        const Transform& t = o->transform;
        const bool back = facesBack(t.localEuler.y);
        const float flip = back ? -1.0f : 1.0f;
        const Vec3 p = r.position;
        r.position = {t.localPosition.x + flip * p.x * t.localScale.x,
                      t.localPosition.y + p.y * t.localScale.y,
                      t.localPosition.z + p.z * t.localScale.z};
        r.scale.x *= t.localScale.x;
        r.scale.y *= t.localScale.y;
        r.scale.z *= t.localScale.z;
        if (back) r.mirrored = !r.mirrored;
        if (t.localScale.x < 0) r.mirrored = !r.mirrored;
    }
    return r;
}

void GameObject::setPosition(Vec3 world) {
    GameObject* par = parent();
    if (!par) {
        transform.localPosition = world;
        return;
    }
    // The ancestors map a local offset linearly: per axis, the product of their scales, with
    // the x axis also negated by each mirroring turn.
    Vec3 a{1, 1, 1};
    for (const GameObject* o = par; o; o = o->parent()) {
        const Transform& t = o->transform;
        const float flip = facesBack(t.localEuler.y) ? -1.0f : 1.0f;
        a = {a.x * flip * t.localScale.x, a.y * t.localScale.y, a.z * t.localScale.z};
    }
    Vec3 pp = par->position();
    // A zero scale cannot be undone and leaves that offset at 0.
    auto div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
    transform.localPosition = {div(world.x - pp.x, a.x), div(world.y - pp.y, a.y),
                               div(world.z - pp.z, a.z)};
}

// Takes the first child of a matching name at each level and does not go back: if two children are
// called "Root" and only the second has a "Body", "Root/Body" finds nothing. An empty path returns
// this object.
GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto h : cur->children_) {
            GameObject* c = h.get();
            // A handle in the list may resolve to nothing once its object is gone, so it is tested
            // before the name is read.
            if (c && c->name_ == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

uint32_t GameObject::nextComponentTypeId() {
    // Ids need only be distinct, not ordered with other memory, so a relaxed increment is enough.
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void GameObject::attach(std::unique_ptr<Component> c, std::type_index type, const SystemKind* runBy,
                        bool updates) {
    lookups_.clear();
    c->object_ = this;
    Component& ref = *c;
    components_.push_back({type, std::move(c), nullptr});
    components_.back().system = world_->registerComponent(*this, ref, runBy, updates);
}

bool GameObject::sendMessage(std::string_view name) {
    bool any = false;
    // Does not stop at the first taker, so several behaviours can act on one name; neither enabled
    // nor the object's active state is consulted.
    for (auto& e : components_)
        if (auto* b = dynamic_cast<Behaviour*>(e.ptr.get()))
            if (b->message(name)) any = true;
    return any;
}

}  // namespace engine
