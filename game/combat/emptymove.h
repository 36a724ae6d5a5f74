// An ordinary enemy's walker on its root: removes the root once when the enemy dies, lowering the
// wave counters and rolling the chest drops.
#pragma once

#include <cstdint>

#include "game/combat/unit_walker.h"

namespace leaf {

class emptymove : public UnitWalker {
public:
    int32_t isdead = 0;  // 1 from the first removal request on: one count, one drop roll

    emptymove();

    void start() override;
    void onParticleCollision(engine::GameObject& other) override;

    // Counts the enemy as gone, rolls its chests at `obj` and removes the root after `time`.
    void empty_Destroy(float time, engine::GameObject& obj) override;

private:
    void dropChest(engine::Vec3 at);
};

}  // namespace leaf
