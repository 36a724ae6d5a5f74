// The world's animators, advanced at the animation step of every frame in creation order.
#pragma once

#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Animator;

class Animators : public FrameSystem {
public:
    static constexpr SystemKind kKind{FrameStep::Animation, &makeSystem<Animators>};
    explicit Animators(World& /*world*/) {}

    void attached(Component& c) override;
    void leaving(Component& c) override;
    void leavingDone() override;
    // Advances every enabled animator of an active object. Animators made by an event join in
    // the next frame.
    void run(const Time& time) override;

private:
    std::vector<Animator*> animators_;  // creation order
    std::vector<const Animator*> leaving_;
};

}  // namespace engine
