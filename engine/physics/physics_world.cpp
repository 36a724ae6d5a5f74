// Contact detection: sort-and-sweep on x, exact circle and box tests, and the begin/end diff
// against the previous step's contacts.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

uint64_t pairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t{a} << 32) | b;
}

bool onLayer(const GameObject& o, LayerMask mask) {
    return o.layer >= 0 && o.layer < 32 && (mask & (1u << o.layer)) != 0;
}

// The lowest layer in a non-empty set of layers.
int lowestLayer(uint32_t layers) {
    return __builtin_ctz(layers);
}

constexpr auto byKey = [](const auto& p, const auto& q) { return p.key < q.key; };

}  // namespace

void PhysicsWorld::attached(Component& c) {
    add(static_cast<Collider&>(c));
}

void PhysicsWorld::leaving(Component& c) {
    remove(static_cast<Collider&>(c));
}

void PhysicsWorld::add(Collider& c) {
    c.id_ = nextId_++;
    c.slot_ = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsWorld::remove(Collider& c) {
    if (c.slot_ >= colliders_.size() || colliders_[c.slot_] != &c) return;
    Collider* last = colliders_.back();
    colliders_[c.slot_] = last;
    last->slot_ = c.slot_;
    colliders_.pop_back();
    removed_.push_back(c.id_);
}

void PhysicsWorld::endRemovedContacts() {
    if (removed_.empty()) return;
    std::sort(removed_.begin(), removed_.end());
    auto isRemoved = [&](const Collider* c) {
        return std::binary_search(removed_.begin(), removed_.end(), c->id_);
    };
    std::vector<Pair> ended;
    std::erase_if(touching_, [&](const Pair& p) {
        bool gone = isRemoved(p.a) || isRemoved(p.b);
        if (gone) ended.push_back(p);
        return gone;
    });
    removed_.clear();
    reportEnded(ended);
}

bool PhysicsWorld::takesPart(const Collider& c) {
    const GameObject& o = c.gameObject();
    return c.enabled && !o.destroyed() && o.activeInHierarchy();
}

PhysicsWorld::Placed PhysicsWorld::place(Collider& c, PoseMemo& memo) {
    const GameObject& o = c.gameObject();
    // An object's colliders sit side by side in the list, and nothing moves while they are
    // placed, so the walk up the hierarchy is made once for all of them.
    if (memo.object != &o) memo = {&o, o.pose()};
    const GameObject::WorldPose& pose = memo.pose;
    const Vec3 s = pose.scale;
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    const Vec3 p = pose.position;
    // The offset is a point in the object's local frame, so it scales and mirrors with it.
    float ox = c.offset.x * sx * (pose.mirrored ? -1.0f : 1.0f);
    Placed r{};
    r.collider = &c;
    r.object = &o;
    r.id = c.id_;
    r.trigger = c.isTrigger;
    r.cx = p.x + ox;
    r.cy = p.y + c.offset.y * sy;
    if (c.shape == Collider::Shape::Circle) {
        r.circle = true;
        r.radius = std::fabs(c.radius) * std::max(sx, sy);
        r.hw = r.hh = r.radius;
    } else {
        r.circle = false;
        r.hw = std::fabs(c.size.x) * sx * 0.5f;
        r.hh = std::fabs(c.size.y) * sy * 0.5f;
    }
    r.minX = r.cx - r.hw;
    r.maxX = r.cx + r.hw;
    r.minY = r.cy - r.hh;
    r.maxY = r.cy + r.hh;
    return r;
}

// Shapes that only touch count as overlapping, in the contacts and in the query alike.
bool PhysicsWorld::overlaps(const Placed& p, const Placed& q) {
    if (p.maxX < q.minX || q.maxX < p.minX || p.maxY < q.minY || q.maxY < p.minY) return false;
    if (!p.circle && !q.circle) return true;
    if (p.circle && q.circle) {
        float dx = p.cx - q.cx, dy = p.cy - q.cy, r = p.radius + q.radius;
        return dx * dx + dy * dy <= r * r;
    }
    const Placed& circle = p.circle ? p : q;
    const Placed& box = p.circle ? q : p;
    float nx = std::clamp(circle.cx, box.minX, box.maxX);
    float ny = std::clamp(circle.cy, box.minY, box.maxY);
    float dx = circle.cx - nx, dy = circle.cy - ny;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

static int layerOf(const GameObject& o) {
    return o.layer >= 0 && o.layer < 32 ? o.layer : 0;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    if (collide) {
        collides_[a] |= 1u << b;
        collides_[b] |= 1u << a;
    } else {
        collides_[a] &= ~(1u << b);
        collides_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (collides_[a] >> b) & 1u;
}

void PhysicsWorld::consider(const Placed& p, const Placed& q) {
    if (p.maxY < q.minY || q.maxY < p.minY || p.object == q.object) return;
    if (!overlaps(p, q)) return;
    const Placed& lo = p.id < q.id ? p : q;
    const Placed& hi = p.id < q.id ? q : p;
    found_.push_back({pairKey(lo.id, hi.id), lo.collider, hi.collider, lo.trigger || hi.trigger});
}

void PhysicsWorld::sweepWithin(const std::vector<SortKey>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Placed& p = placed_[list[i].index];
        for (size_t j = i + 1; j < list.size() && list[j].minX <= p.maxX; ++j)
            consider(p, placed_[list[j].index]);
    }
}

// Every crossing pair is found once: from the side whose min x comes first (ties to `a`).
void PhysicsWorld::sweepAcross(const std::vector<SortKey>& a, const std::vector<SortKey>& b) {
    auto startFrom = [](const std::vector<SortKey>& list, float x, bool strictly) {
        auto cmp = [](const SortKey& k, float v) { return k.minX < v; };
        auto cmpStrict = [](const SortKey& k, float v) { return k.minX <= v; };
        return strictly ? std::lower_bound(list.begin(), list.end(), x, cmpStrict)
                        : std::lower_bound(list.begin(), list.end(), x, cmp);
    };
    for (const SortKey& k : a) {
        const Placed& p = placed_[k.index];
        for (auto it = startFrom(b, p.minX, false); it != b.end() && it->minX <= p.maxX; ++it)
            consider(p, placed_[it->index]);
    }
    for (const SortKey& k : b) {
        const Placed& q = placed_[k.index];
        for (auto it = startFrom(a, q.minX, true); it != a.end() && it->minX <= q.maxX; ++it)
            consider(placed_[it->index], q);
    }
}

void PhysicsWorld::findPairs() {
    placed_.clear();
    PoseMemo memo;
    for (Collider* c : colliders_)
        if (takesPart(*c)) placed_.push_back(place(*c, memo));
    // Sorting small keys per layer and reading the records through them keeps the sweep in
    // cache, and lets layers that cannot touch skip each other entirely. A step has a few
    // colliders on a few layers, so only the layers in use are visited.
    for (uint32_t used = usedLayers_; used; used &= used - 1) byLayer_[lowestLayer(used)].clear();
    usedLayers_ = 0;
    for (size_t i = 0; i < placed_.size(); ++i) {
        const int layer = layerOf(*placed_[i].object);
        usedLayers_ |= 1u << layer;
        byLayer_[layer].push_back({placed_[i].minX, static_cast<uint32_t>(i)});
    }
    for (uint32_t used = usedLayers_; used; used &= used - 1) {
        auto& list = byLayer_[lowestLayer(used)];
        std::sort(list.begin(), list.end(),
                  [](const SortKey& a, const SortKey& b) { return a.minX < b.minX; });
    }
    found_.clear();
    for (uint32_t as = usedLayers_; as; as &= as - 1) {
        const int a = lowestLayer(as);
        if (layersCollide(a, a)) sweepWithin(byLayer_[a]);
        // The layers above a that are in use and touch it.
        for (uint32_t bs = usedLayers_ & collides_[a] & ~((2u << a) - 1); bs; bs &= bs - 1)
            sweepAcross(byLayer_[a], byLayer_[lowestLayer(bs)]);
    }
    // Reporting in key order makes the hook order follow creation, not positions.
    std::sort(found_.begin(), found_.end(), byKey);
}

void PhysicsWorld::step() {
    findPairs();
    // Split into continuing, ended and begun contacts; both lists are sorted by key.
    next_.clear();
    ended_.clear();
    begun_.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < found_.size()) {
        if (j == found_.size() || (i < touching_.size() && touching_[i].key < found_[j].key)) {
            ended_.push_back(touching_[i++]);
        } else if (i == touching_.size() || found_[j].key < touching_[i].key) {
            begun_.push_back(found_[j++]);
        } else {
            next_.push_back(touching_[i++]);
            ++j;
        }
    }
    touching_.swap(next_);

    // Hooks may destroy objects, create them or add colliders; none of that changes the lists
    // walked here, and destroyed objects are checked before each call.
    reportEnded(ended_);
    size_t kept = touching_.size();
    for (const Pair& p : begun_) {
        GameObject& a = p.a->gameObject();
        GameObject& b = p.b->gameObject();
        if (a.destroyed() || b.destroyed()) continue;
        touching_.push_back(p);
        notify(a, b, p.trigger, true);
        // The contact happened even if a's hook removed a; b hears of it unless b is gone.
        if (!b.destroyed()) notify(b, a, p.trigger, true);
    }
    std::inplace_merge(touching_.begin(), touching_.begin() + kept, touching_.end(), byKey);
}

void PhysicsWorld::reportEnded(const std::vector<Pair>& ended) {
    // A side already destroyed hears nothing; the other side still learns the contact ended.
    for (const Pair& p : ended) {
        GameObject& a = p.a->gameObject();
        GameObject& b = p.b->gameObject();
        if (!a.destroyed()) notify(a, b, p.trigger, false);
        if (!b.destroyed()) notify(b, a, p.trigger, false);
    }
}

void PhysicsWorld::notify(GameObject& self, GameObject& other, bool trigger, bool begin) {
    // Collected first: a hook may add components to its own object. Indexed from a base so
    // that a hook reaching another notify cannot disturb this one.
    size_t base = receivers_.size();
    self.forEachComponent([&](Component& c) {
        if (auto* b = dynamic_cast<Behaviour*>(&c)) receivers_.push_back(b);
    });
    for (size_t k = base; k < receivers_.size(); ++k) {
        Behaviour* b = receivers_[k];
        if (trigger)
            begin ? b->onTriggerEnter(other) : b->onTriggerExit(other);
        else
            begin ? b->onCollisionEnter(other) : b->onCollisionExit(other);
    }
    receivers_.resize(base);
}

PhysicsWorld::Placed PhysicsWorld::circleProbe(Vec3 centre, float radius) {
    Placed probe{};
    probe.circle = true;
    probe.cx = centre.x;
    probe.cy = centre.y;
    probe.radius = probe.hw = probe.hh = std::fabs(radius);
    probe.minX = centre.x - probe.radius;
    probe.maxX = centre.x + probe.radius;
    probe.minY = centre.y - probe.radius;
    probe.maxY = centre.y + probe.radius;
    return probe;
}

bool PhysicsWorld::hits(const Placed& probe, Collider& c, LayerMask mask, PoseMemo& memo) {
    // The layer is the cheapest test and turns most colliders away.
    return onLayer(c.gameObject(), mask) && takesPart(c) && overlaps(probe, place(c, memo));
}

bool PhysicsWorld::overlapCircle(Vec3 centre, float radius, LayerMask mask) const {
    Placed probe = circleProbe(centre, radius);
    PoseMemo memo;
    return std::any_of(colliders_.begin(), colliders_.end(),
                       [&](Collider* c) { return hits(probe, *c, mask, memo); });
}

std::vector<GameObject*> PhysicsWorld::overlapCircleAll(Vec3 centre, float radius,
                                                        LayerMask mask) const {
    Placed probe = circleProbe(centre, radius);
    PoseMemo memo;
    std::vector<const Collider*> found;
    for (Collider* c : colliders_)
        if (hits(probe, *c, mask, memo)) found.push_back(c);
    std::sort(found.begin(), found.end(),
              [](const Collider* p, const Collider* q) { return p->id_ < q->id_; });
    std::vector<GameObject*> out;
    for (const Collider* c : found) {
        GameObject* o = &c->gameObject();
        if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
    }
    return out;
}

}  // namespace engine
