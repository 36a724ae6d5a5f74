// Accumulator and deadline arithmetic of the loop.
#include "frontend/frame_clock.h"

#include <algorithm>

namespace frontend {

// Turns clock readings into whole ticks and into waits, with both classes carrying their remainder
// or deadline from one call to the next.
int FixedStepClock::ticksFor(double now) {
    accumulator_ += std::max(0.0, now - last_);
    last_ = now;
    int ticks = static_cast<int>(accumulator_ / kStep);
    if (ticks > kMaxTicksPerFrame) {
        ticks = kMaxTicksPerFrame;
        accumulator_ = 0;
        return ticks;
    }
    accumulator_ -= ticks * kStep;
    return ticks;
}

double FrameDeadline::waitFrom(double now) {
    double wait = next_ - now;
    // With an interval of 16 ms, a frame 10 ms late waits 0 and keeps the schedule; one 20 ms late
    // starts it anew.
    if (wait < -interval_) {
        next_ = now + interval_;
        return 0;
    }
    next_ += interval_;
    return std::max(0.0, wait);
}

}  // namespace frontend
