// The boss's walker on the boss's own object: walks it toward the hero while the hero runs, and
// on its death places the boss chest and removes the boss.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class Bossmove : public engine::Behaviour {
public:
    engine::TemplateRef box;  // the boss chest

private:
    RunRecordRef GameControl{*this};
    HeroRef player{*this};

public:
    bool move = true;  // cleared when the boss starts an attack; the walk does not read it
    float chaseSpeed = 0;

    void update() override;

    // Places the boss chest at its fixed point and removes the boss after `time`; `obj` is not
    // used. The wave counters stay: closing the boss reward lowers them.
    void empty_Destroy(float time, engine::GameObject& obj);

private:
    // The boss chest pauses the run, so a second one would stall it: one removal only.
    bool removed_ = false;
};

}  // namespace leaf
