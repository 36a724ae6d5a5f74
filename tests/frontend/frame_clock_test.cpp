// The loop's arithmetic: ticks from the accumulator, catch-up after a stall, frame deadlines and
// the frame-time report. Times are given, never measured.
#include <gtest/gtest.h>

#include <vector>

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

// A frame on time, one that missed a display frame and one that missed two each sit well inside
// a bucket of their own, so jitter of a millisecond either way does not split them.
TEST(FrameStats, BucketsAreCentredOnWholeFrames) {
    const double frame = 1000.0 / 60.0;
    std::vector<size_t> seen;
    for (double frames : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(frames);
        const double centre = frames * frame;
        const size_t b = frontend::FrameStats::bucketOf(centre);
        EXPECT_EQ(frontend::FrameStats::bucketOf(centre - 1.5), b);
        EXPECT_EQ(frontend::FrameStats::bucketOf(centre + 1.5), b);
        ASSERT_GT(b, 0u);
        const auto& e = frontend::FrameStats::edges();
        EXPECT_NEAR((e[b - 1] + e[b]) / 2, centre, 1e-9);
        seen.push_back(b);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    frontend::FrameStats s;
    for (int i = 0; i < 10; ++i) s.add(i % 2 ? 16.2 : 17.1);
    const std::string report = s.report();
    EXPECT_NE(report.find("12.5 -  20.8 ms       10"), std::string::npos) << report;
}

}  // namespace
