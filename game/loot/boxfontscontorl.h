// A floating text of the battle scene that rises a little every frame and removes itself.
#pragma once

#include "engine/core/component.h"

namespace leaf {

class boxfontscontorl : public engine::Behaviour {
public:
    float destroytime = 1;  // seconds until the text removes itself

    void start() override;
    void update() override;
};

}  // namespace leaf
