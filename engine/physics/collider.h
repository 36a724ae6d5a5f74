// 2D colliders: a circle or a box on an object, trigger or solid, on the object's layer.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/physics_world.h"
#include "engine/util/math.h"

namespace engine {

class Collider : public Component {
public:
    using RunBy = PhysicsWorld;

    enum class Shape { Circle, Box };
    Shape shape = Shape::Circle;
    float radius = 0.5f;  // circle, in world units before the object's scale
    Vec3 size{1, 1, 0};   // box width and height
    Vec3 offset;          // centre relative to the object, in its local units
    bool isTrigger = true;

private:
    friend class PhysicsWorld;
    // Contacts are keyed by id, which never repeats, so a pair outlives pointer reuse.
    uint32_t id_ = 0;
    uint32_t slot_ = 0;  // place in the physics world's list, for a constant-time removal
};

}  // namespace engine
