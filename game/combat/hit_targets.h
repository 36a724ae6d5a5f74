// Who the hit boxes, projectiles and birds act on: the state machine behind a touched collider,
// and the hero and run record they read, each found once and kept as a guarded reference.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "game/combat/BossFSM.h"
#include "game/combat/FSM.h"
#include "game/data/run_record.h"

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

// The hero's machine on "3"/"UnitRoot".
engine::Ref<playerFSM> findHero(engine::World& world);

// A reference found on first use and kept: hooks that can run before the owner's first frame
// (contacts and animation events of an object made this frame) find it then, and every later
// use only checks that it still resolves.
template <class T, engine::Ref<T> (*Find)(engine::World&)>
class KeptRef {
public:
    T* get(engine::World& world) {
        if (!looked_) {
            looked_ = true;
            ref_ = Find(world);
        }
        return ref_.get();
    }

private:
    engine::Ref<T> ref_;
    bool looked_ = false;
};

using HeroRef = KeptRef<playerFSM, findHero>;
using RunRecordRef = KeptRef<RunRecord, findRunRecord>;

// The run's speed factor as a step applies it (stepFactor), 1 while no run is there to set it.
// `run` keeps the run's record or anything derived from it (the run controller).
template <class T, engine::Ref<T> (*Find)(engine::World&)>
float speedFactor(KeptRef<T, Find>& run, engine::World& world) {
    const RunRecord* state = run.get(world);
    return state ? stepFactor(*state, world) : 1.0f;
}

}  // namespace leaf
