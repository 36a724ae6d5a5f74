// Who the hit boxes, projectiles and birds act on: the state machine behind a touched collider,
// and the hero and run record they read, each a link resolved when the behaviour is made.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/data/run_record.h"
#include "game/data/scene_paths.h"

namespace engine {
class World;
}

namespace leaf {

class playerFSM;

inline constexpr std::string_view kHeroTag = "player";
inline constexpr std::string_view kEnemyTag = "empty";

// Calls `hit` with the enemy machine on `target`, or with its boss machine when it has no enemy
// machine. A target destroyed earlier in the frame, or one with neither, is not hit. Returns
// whether a machine was hit.
template <class Hit>
bool hitMachineOn(engine::GameObject& target, Hit&& hit) {
    if (target.destroyed()) return false;
    if (FSM* enemy = target.get<FSM>()) {
        hit(*enemy);
        return true;
    }
    if (BossFSM* boss = target.get<BossFSM>()) {
        hit(*boss);
        return true;
    }
    return false;
}

// The ancestor `levels` parents above `obj`, or nullptr when the chain is shorter: weapons sit
// at a fixed depth in their owner's sprite hierarchy.
inline engine::GameObject* ancestor(engine::GameObject& obj, int levels) {
    engine::GameObject* o = &obj;
    for (int i = 0; i < levels && o; ++i) o = o->parent();
    return o;
}

// A link to the T on the object at `Path`, kept by the behaviour that owns it
// (engine/core/scene_link.h): resolved when that behaviour is made, so hooks that run before its
// first frame (contacts and animation events of an object made this frame) find it too. Its
// constructor is made once, in a source file where T is complete (an explicit instantiation), so
// a header that only declares T can hold one.
template <class T, const std::string_view& Path>
class KeptLink {
public:
    explicit KeptLink(engine::Behaviour& owner);
    T* get() const { return link_.get(); }

private:
    engine::SceneLink<T> link_;
};

template <class T, const std::string_view& Path>
KeptLink<T, Path>::KeptLink(engine::Behaviour& owner) : link_(owner, Path) {}

// The hero's machine on "3"/"UnitRoot" and the run's record on "Main Camera".
using HeroRef = KeptLink<playerFSM, scenepath::kHeroBody>;
using RunRecordRef = KeptLink<RunRecord, scenepath::kRunControl>;
extern template class KeptLink<playerFSM, scenepath::kHeroBody>;
extern template class KeptLink<RunRecord, scenepath::kRunControl>;

// The run's speed factor as a step applies it (stepFactor), 1 while no run is there to set it.
// `run` keeps the run's record or anything derived from it (the run controller).
template <class Run>
float speedFactor(const Run& run, const engine::World& world) {
    const RunRecord* state = run.get();
    return state ? stepFactor(*state, world) : 1.0f;
}

}  // namespace leaf
