// What a simulated run notes of the enemies it meets: the last one met, and how long the last
// boss took to fall and how many hits it took.
#pragma once

#include "content/simulation/run_record.h"
#include "engine/core/handle.h"

namespace engine {
class World;
}

namespace leaf {
class BossFSM;
class playerFSM;
}  // namespace leaf

namespace content {

// Looks at the field once a second of game time (the boss is followed every frame), so that it
// costs a headless run next to nothing.
class FoeWatch {
public:
    // A frame of the run scene, after its hits; writes into `r`.
    void frame(const engine::World& world, const leaf::playerFSM& hero, RunRecord& r);
    // How often a foe has been seen losing health: the boss every frame, the enemy nearest the
    // hero at each look. It only grows, so a change of it is a fight that still moves.
    int64_t hitsSeen() const { return hitsSeen_; }

private:
    void look(const engine::World& world, const leaf::playerFSM& hero, RunRecord& r);

    double sinceLook_ = 1e9;  // the first frame looks
    engine::Ref<leaf::BossFSM> boss_;
    bool bossFollowed_ = false;
    bool bossDown_ = false;
    double bossCame_ = 0;
    int64_t bossHealth_ = 0;
    engine::ObjectHandle nearest_;  // the enemy nearest the hero at the last look
    int64_t nearestHealth_ = 0;
    int64_t hitsSeen_ = 0;
};

}  // namespace content
