// A timer that removes its own object `destroytime` seconds of game time after its first frame.
#pragma once

#include "engine/core/component.h"

namespace leaf {

class flontcontrol : public engine::Behaviour {
public:
    float destroytime = 0;

    void start() override;
};

}  // namespace leaf
