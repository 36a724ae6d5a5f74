// The singleton rule of the objects that carry the hub's choices into a run: the first copy met
// lives until the application ends, and copies built by reloaded scenes remove themselves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

// The live instance is found through the world that owns it rather than through a static
// pointer, so that every test's fresh world starts with none and a dying world leaves nothing
// dangling behind.
template <class Derived>
class CarryOver : public engine::Behaviour {
public:
    // The live instance in `world`, or nullptr. The world holds it, so asking every frame is
    // cheap.
    static Derived* GameManagerInstance(const engine::World& world) {
        return world.instance<Derived>();
    }

    void awake() override {
        if (GameManagerInstance(world())) {
            world().destroy(gameObject());
            return;
        }
        world().setInstance(static_cast<Derived&>(*this));
    }

    void start() override { world().keepOnLoad(gameObject()); }
};

}  // namespace leaf
