// Scenery lying on the ground (a campfire): it moves left with the scrolling road while the hero
// walks, and goes once it has left the screen.
#pragma once

#include "engine/core/component.h"
#include "game/run/hero_link.h"

namespace content {

class RoadDrift : public engine::Behaviour {
public:
    float speed = 0;  // units per second; the ground's scroll speed keeps it in place on the road
    float goneX = -5;

    void update() override;

private:
    leaf::HeroLink hero_{*this};
};

}  // namespace content
