// The hero as the roadside things see it: the object "3", where it stands, and the machine on
// its "UnitRoot" whose move flag says whether the world is moving.
#pragma once

#include "engine/core/handle.h"
#include "engine/util/math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace leaf {

class playerFSM;

// Found at the first-frame hook, or on first use when a contact comes before it (an object made
// this frame can touch the hero before its own first frame); later uses only check the handles.
class HeroLink {
public:
    void find(engine::World& world);

    engine::GameObject* object(engine::World& world);
    playerFSM* machine(engine::World& world);
    // The hero's move flag; false while there is no hero.
    bool walking(engine::World& world);
    void setWalking(engine::World& world, bool move);

private:
    void findOnce(engine::World& world);

    engine::ObjectHandle object_;
    engine::Ref<playerFSM> machine_;
    bool looked_ = false;
};

}  // namespace leaf
