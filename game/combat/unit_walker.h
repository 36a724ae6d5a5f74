// What walks a unit in with the road: while the hero runs it moves toward the hero at chaseSpeed
// x speed factor x 2, aimed its kind's offset right of the hero; an attack clears `move`, and the
// unit's death asks it for the removal, whose drops and counters are the kind's own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class UnitWalker : public engine::Behaviour {
public:
    engine::TemplateRef box;  // the chest the unit leaves
    bool move = true;         // cleared when the unit starts an attack; the walk does not read it
    float chaseSpeed = 0;

    void update() override;

    // Removes the unit after `time` and leaves what its kind leaves; `obj` is the unit's machine.
    virtual void empty_Destroy(float time, engine::GameObject& obj) = 0;

protected:
    explicit UnitWalker(float walkOffsetX) : walkOffsetX_(walkOffsetX) {}
    RunRecord* run() { return GameControl.get(); }

private:
    RunRecordRef GameControl{*this};
    HeroRef player{*this};
    float walkOffsetX_;
};

}  // namespace leaf
