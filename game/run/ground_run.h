// A looping strip: it slides a fixed step every frame and jumps back once it has gone far enough.
#pragma once

#include "engine/core/component.h"

namespace leaf {

class ground_run : public engine::Behaviour {
public:
    float speed = 0;  // distance per frame

    void update() override;
};

}  // namespace leaf
