// The loop's arithmetic: ticks from the accumulator, catch-up after a stall, frame deadlines and
// the frame-time report. Times are given, never measured.
#include <gtest/gtest.h>

#include "frontend/frame_clock.h"
#include "frontend/frame_stats.h"

namespace {

using frontend::FixedStepClock;

TEST(FixedStepClock, TicksFollowRealTimeAndCapAfterAStall) {
    struct Case {
        const char* name;
        std::vector<double> frameSeconds;
        std::vector<int> ticks;
    };
    const double step = FixedStepClock::kStep;
    const Case cases[] = {
        {"one tick a frame at the display rate", {step, step, step}, {1, 1, 1}},
        {"a fast display ticks every other frame",
         {step / 2, step / 2, step / 2, step / 2},
         {0, 1, 0, 1}},
        {"a slow frame catches up", {2.5 * step, step / 2}, {2, 1}},
        {"a stall runs at most the cap and forgets the rest", {1.0, step}, {5, 1}},
    };
    for (const auto& c : cases) {
        FixedStepClock clock(100.0);
        double now = 100.0;
        std::vector<int> got;
        // A hair over each step, so that summing floats never loses a tick by rounding.
        for (double dt : c.frameSeconds) got.push_back(clock.ticksFor(now += dt + 1e-9));
        EXPECT_EQ(got, c.ticks) << c.name;
    }
}

TEST(FrameDeadline, WaitsUntilAbsoluteDeadlinesAndRestartsWhenFarBehind) {
    frontend::FrameDeadline d(0.0, 0.010);
    EXPECT_NEAR(d.waitFrom(0.004), 0.006, 1e-9);  // deadline 0.010
    EXPECT_NEAR(d.waitFrom(0.012), 0.008, 1e-9);  // deadline 0.020: no drift from the late wake
    EXPECT_NEAR(d.waitFrom(0.031), 0.0, 1e-9);    // 0.030 missed by less than a frame
    EXPECT_NEAR(d.waitFrom(0.100), 0.0, 1e-9);    // far behind: the schedule restarts
    EXPECT_NEAR(d.waitFrom(0.105), 0.005, 1e-9);
}

TEST(FrameStats, ReportsPercentilesOfTheSamples) {
    frontend::FrameStats s;
    for (int i = 1; i <= 100; ++i) s.add(i);
    EXPECT_DOUBLE_EQ(s.percentile(0.50), 50);
    EXPECT_DOUBLE_EQ(s.percentile(0.95), 95);
    EXPECT_DOUBLE_EQ(s.percentile(0.99), 99);
    EXPECT_DOUBLE_EQ(s.max(), 100);
    EXPECT_NE(s.report().find("p95 95.0 ms"), std::string::npos) << s.report();
    EXPECT_DOUBLE_EQ(frontend::FrameStats().percentile(0.5), 0);
}

}  // namespace
