// The pace of the window's loop: fixed world ticks fed from an accumulator of real time, and
// frames started at absolute deadlines so that small sleeps never add up to drift.
#pragma once

namespace frontend {

class FixedStepClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    // After a stall (a dragged window, a slow disk) the game slows down instead of racing through
    // a burst of ticks that would make the next frame slow as well.
    static constexpr int kMaxTicksPerFrame = 5;

    explicit FixedStepClock(double now) : last_(now) {}

    // Adds the real time since the last call and returns how many ticks to run now. The left
    // over part of a tick waits for the next frame; time beyond the cap is dropped.
    int ticksFor(double now);
    double pending() const { return accumulator_; }

private:
    double last_;
    double accumulator_ = 0;
};

class FrameDeadline {
public:
    FrameDeadline(double now, double interval) : next_(now + interval), interval_(interval) {}

    // Seconds to wait from `now` until this frame's deadline (0 when it has passed), and moves
    // the deadline one interval on. A frame that missed its deadline by more than an interval
    // restarts the schedule from now rather than hurrying to catch up.
    double waitFrom(double now);

private:
    double next_;
    double interval_;
};

}  // namespace frontend
