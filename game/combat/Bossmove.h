// The boss's walker on the boss's own object: on its death places the boss chest and removes the
// boss.
#pragma once

#include "game/combat/unit_walker.h"

namespace leaf {

class Bossmove : public UnitWalker {
public:
    Bossmove();

    // Places the boss chest at its fixed point and removes the boss after `time`; `obj` is not
    // used. The wave counters stay: closing the boss reward lowers them.
    void empty_Destroy(float time, engine::GameObject& obj) override;

private:
    // The boss chest pauses the run, so a second one would stall it: one removal only.
    bool removed_ = false;
};

}  // namespace leaf
