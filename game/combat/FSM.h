// An ordinary enemy's state machine on its child "UnitRoot", whose parent, the root, carries the
// walker emptymove: the unit machine with the enemy's clips, a chase aimed beside the hero, and
// the damage rule of behurt with its knock-back and difficulty scaling.
#pragma once

#include "game/combat/unit_machine.h"
#include "game/data/Parameter.h"

namespace leaf {

class FSM : public UnitMachine {
public:
    static constexpr UnitKind kKind{.clips = {"idle", "run", "attack", "death"},
                                    .walkerOnParent = true,
                                    .chaseOffsetX = 0.2f,
                                    .feedsDefenceTalent = true};

    Parameter parameter;

    FSM() : UnitMachine(kKind) {}

    // −1 executes: the hit becomes the current health before the difficulty scales it.
    // `attacktemp` is accepted from the callers and has no effect.
    void behurt(int damage, int attacktemp = 0);

    Parameter& record() override { return parameter; }
};

}  // namespace leaf
