// The interface of a state of the hero's, an enemy's or the boss's state machine: the machine
// enters it, updates it every frame while it is current, and exits it on a switch.
#pragma once

namespace leaf {

class iState {
public:
    virtual ~iState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

}  // namespace leaf
