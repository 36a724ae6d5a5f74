// Routines: each kind of wait, the frame a routine resumes in, and owners that go away.
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Counts its resumptions into `steps`; `alive` tells whether its frame still exists.
struct Probe {
    int steps = 0;
    bool alive = false;
};

// Lives inside the coroutine frame, so its destructor runs when the routine finishes and also when
// the frame is destroyed while suspended.
struct AliveFlag {
    Probe* probe;
    explicit AliveFlag(Probe* p) : probe(p) { probe->alive = true; }
    ~AliveFlag() { probe->alive = false; }
};

// Takes a function rather than an awaiter, so each of the two waits starts afresh.
Routine waitTwice(Probe* p, detail::WaitAwaiter (*wait)()) {
    AliveFlag flag(p);
    co_await wait();
    ++p->steps;
    co_await wait();
    ++p->steps;
}

// Keeps a pointer, so the condition sees changes made after the routine started.
Routine until(Probe* p, const bool* ready) {
    co_await waitUntil([ready] { return *ready; });
    ++p->steps;
}

class RoutineTest : public ::testing::Test {
protected:
    World world;
    GameObject& owner = world.create("owner");
};

TEST_F(RoutineTest, TimedWaitsCountTheirOwnClock) {
    struct Case {
        const char* name;
        detail::WaitAwaiter (*wait)();
        float timeScale;
        // 0.5 seconds in 30 ticks means a tick is 1/60 second; at half speed the scaled clock
        // needs 60.
        int ticks;  // ticks to the first resumption; 600 when it never comes
    } cases[] = {
        {"scaled", [] { return waitSeconds(0.5f); }, 1, 30},
        {"scaled, half speed", [] { return waitSeconds(0.5f); }, 0.5f, 60},
        {"scaled, paused", [] { return waitSeconds(0.5f); }, 0, 600},
        {"unscaled, paused", [] { return waitSecondsUnscaled(0.5f); }, 0, 30},
        {"next frame, paused", [] { return nextFrame(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.setTimeScale(c.timeScale);
        Probe p;
        w.startRoutine(w.create("o"), waitTwice(&p, c.wait));
        int n = 0;
        // The cap of 600 ends the loop for a paused scaled wait, which never finishes.
        while (p.steps < 1 && n < 600) {
            w.tick();
            ++n;
        }
        EXPECT_EQ(n, c.ticks);
    }
}

TEST_F(RoutineTest, AWaitStartedInAnUpdateEndsInALaterFrame) {
    struct Starter : Behaviour {
        Probe probe;
        void update() override {
            // Starts the routine once, from within the first tick's update.
            if (world().time().frameCount == 1)
                world().startRoutine(gameObject(), waitTwice(&probe, nextFrame));
        }
    };
    Starter& s = owner.add<Starter>();
    world.tick();
    // The wait began during this tick, so the same tick must not end it.
    EXPECT_EQ(s.probe.steps, 0);
    world.tick();
    EXPECT_EQ(s.probe.steps, 1);
    world.tick();
    EXPECT_EQ(s.probe.steps, 2);
    // The second resumption runs to the end of the routine, which frees its frame.
    EXPECT_FALSE(s.probe.alive);
}

TEST_F(RoutineTest, WaitUntilResumesAtTheFirstStepItHolds) {
    Probe p;
    bool ready = false;
    world.startRoutine(owner, until(&p, &ready));
    for (int i = 0; i < 5; ++i) world.tick();
    EXPECT_EQ(p.steps, 0);
    ready = true;
    world.tick();
    EXPECT_EQ(p.steps, 1);
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnerWithoutResuming) {
    Probe p;
    world.startRoutine(owner, waitTwice(&p, nextFrame));
    // The routine has already run up to its first wait when startRoutine returns.
    EXPECT_TRUE(p.alive);
    world.destroy(owner);
    world.tick();
    // The frame is destroyed where it waited: the flag is cleared, yet no step was counted.
    EXPECT_EQ(p.steps, 0);
    EXPECT_FALSE(p.alive);
}

}  // namespace
}  // namespace engine
