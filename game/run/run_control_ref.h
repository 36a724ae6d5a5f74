// The run controller on "Main Camera" for the rules that need more of it than the run's record
// (its pages and buttons), linked once; the controller's header is needed only where it is used.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "game/combat/hit_targets.h"

namespace engine {
class World;
}

namespace leaf {

class gamecontrol;

engine::Ref<gamecontrol> findRunControl(engine::World& world);

// The run controller as a link of the behaviour that keeps it, resolved when that behaviour is
// made.
class RunControlRef {
public:
    explicit RunControlRef(engine::Behaviour& owner);
    gamecontrol* get() const { return link_.get(); }

private:
    engine::SceneLink<gamecontrol> link_;
};

}  // namespace leaf
