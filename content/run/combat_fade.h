// Short-lived pictures and texts of a fight (floating numbers, lightning, sparks): they rise,
// fade out and remove themselves.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/util/math.h"

namespace content {

class FadeAway : public engine::Behaviour {
public:
    float life = 0.5f;  // seconds of game time from the first frame to the removal
    float rise = 0;     // units a second upward
    // A text reading "miss" takes this colour instead of its own, so a dodge reads apart from
    // a hit although both come from the same template.
    std::optional<engine::Color> missColor;

    void start() override;
    void update() override;

private:
    // Everything drawn by the object and its children, with the colour it started with; the
    // owner's handle guards the colour's component.
    struct Faded {
        engine::ObjectHandle owner;
        engine::Color* color;
        engine::Color base;
    };
    void gather(engine::GameObject& obj);

    std::vector<Faded> faded_;
    float age_ = 0;
};

}  // namespace content
