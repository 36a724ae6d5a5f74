// Contact detection for the world's colliders and the circle overlap query. No dynamics: the
// rules move objects themselves and only ask what touches what.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/util/math.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class World;

// The world's contact step; rules reach it as world.system<PhysicsWorld>().
class PhysicsWorld : public FrameSystem {
public:
    static constexpr SystemKind kKind{FrameStep::Contacts, &makeSystem<PhysicsWorld>};
    explicit PhysicsWorld(World& /*world*/) {}

    void add(Collider& c);
    // Called when an object with colliders is about to be freed; constant time. Its contacts
    // end at the next endRemovedContacts().
    void remove(Collider& c);
    // Reports the end of every contact of a collider removed since the last call to the other
    // side, if that object is still alive. The world calls it while the removed objects still
    // exist, so that the survivor's hook can look at what it touched.
    void endRemovedContacts();

    // Finds the contacts that began and ended since the last step and calls the contact hooks
    // of both objects: trigger hooks when either collider is a trigger, collision hooks else.
    // An object destroyed before its turn gets no hook, and a contact with an object destroyed
    // earlier in the step does not begin.
    void step();

    // The world's side: colliders join as they are attached and leave as their objects go; the
    // step runs at the contact step of the frame.
    void attached(Component& c) override;
    void leaving(Component& c) override;
    void leavingDone() override { endRemovedContacts(); }
    void run(const Time& /*time*/) override { step(); }

    // Which pairs of layers can touch: every pair by default. Colliders on layers that do not
    // collide are never even compared, so a volley of shots that cannot hit one another costs
    // nothing among itself.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    static constexpr int kLayers = 32;

    // Whether any active collider on a layer in `mask` overlaps the circle.
    bool overlapCircle(Vec3 centre, float radius, LayerMask mask) const;
    // Every object with an active collider on a layer in `mask` overlapping the circle, once
    // each, in the order their colliders were added.
    std::vector<GameObject*> overlapCircleAll(Vec3 centre, float radius, LayerMask mask) const;

    size_t colliderCount() const { return colliders_.size(); }
    size_t contactCount() const { return touching_.size(); }

private:
    // A collider placed in the world for this step: its bounds and its exact shape.
    struct Placed {
        float minX, maxX, minY, maxY;
        float cx, cy;
        float radius;  // circles
        float hw, hh;  // boxes: half width and half height
        bool circle;
        bool trigger;
        uint32_t id;
        Collider* collider;
        const GameObject* object;
    };
    struct SortKey {
        float minX;
        uint32_t index;  // into placed_
    };
    struct Pair {
        uint64_t key;  // lower collider id in the high half
        Collider* a;
        Collider* b;
        bool trigger;
    };

    // The pose of the object whose collider was placed last, within one step or one query.
    struct PoseMemo {
        const GameObject* object = nullptr;
        GameObject::WorldPose pose{};
    };

    static bool takesPart(const Collider& c);
    static Placed place(Collider& c, PoseMemo& memo);
    static bool overlaps(const Placed& p, const Placed& q);
    static Placed circleProbe(Vec3 centre, float radius);
    static bool hits(const Placed& probe, Collider& c, LayerMask mask, PoseMemo& memo);
    void findPairs();
    // The pairs within one layer's list, and across two layers' lists, each sorted by min x.
    void sweepWithin(const std::vector<SortKey>& list);
    void sweepAcross(const std::vector<SortKey>& a, const std::vector<SortKey>& b);
    void consider(const Placed& p, const Placed& q);
    void reportEnded(const std::vector<Pair>& ended);
    // Calls the begin or end hook of every behaviour of `self` about `other`.
    void notify(GameObject& self, GameObject& other, bool trigger, bool begin);

    uint32_t nextId_ = 1;
    std::vector<Collider*> colliders_;
    std::vector<Pair> touching_;  // sorted by key
    std::vector<uint32_t> removed_;
    // Scratch lists reused by every step so that a step does not allocate once warm.
    std::vector<Placed> placed_;
    std::array<std::vector<SortKey>, kLayers> byLayer_;
    uint32_t usedLayers_ = 0;  // the layers byLayer_ holds keys on
    std::array<uint32_t, kLayers> collides_ = allLayers();
    static constexpr std::array<uint32_t, kLayers> allLayers() {
        std::array<uint32_t, kLayers> a{};
        for (auto& m : a) m = ~0u;
        return a;
    }
    std::vector<Pair> found_;
    std::vector<Pair> next_;
    std::vector<Pair> ended_;
    std::vector<Pair> begun_;
    std::vector<Behaviour*> receivers_;
};

}  // namespace engine
