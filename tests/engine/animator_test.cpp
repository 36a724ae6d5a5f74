// The animator: events on each crossing of their time, loops and clamped clips, transitions,
// handlers that change the state or remove the object, sprite frames and unscaled time.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_library.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/event_recorder.h"

namespace engine::test {
namespace {

// Drives one Animator through a small controller and checks its state, its normalized time, the
// sprite it sets and the functions its clips call. Most tests pass frames straight to the
// animator, so the time steps are exact and no other part of the world runs; the one on time scale
// uses World::tick instead. A Recorder on the same object receives the clip events as messages and
// writes them to a shared list. Normalized time is in clip lengths: it goes on counting past 1 in
// a looping clip and stops at 1 in one that does not loop.
constexpr const char* kUnit = R"({ "controllers": { "unit": {
  "default": "run",
  "states": {
    "run":    { "length": 1, "frames": ["r0", "r1", "r2", "r3"],
                "events": [ { "time": 0.5, "function": "mid" }, { "time": 0, "function": "step" } ] },
    "attack": { "length": 0.5, "loop": false, "frames": ["a0", "a1"],
                "events": [ { "time": 0.6, "function": "hit" }, { "time": 1, "function": "done" } ] },
    "idle":   { "length": 1 },
    "dead":   { "length": 2, "loop": false }
  },
  "transitions": [
    { "from": "*", "trigger": "die", "to": "dead" },
    { "from": "idle", "integer": "AnimState", "equals": 1, "to": "run" },
    { "from": "*", "integer": "AnimState", "equals": 2, "to": "idle" },
    { "from": "attack", "exitTime": 1, "to": "idle" },
    { "from": "*", "trigger": "attack", "to": "attack" }
  ] } } })";

// Both deltas are equal, so the result is the same whichever one the animator reads.
Time frame(float dt) {
    Time t;
    t.deltaTime = dt;
    t.unscaledDeltaTime = dt;
    return t;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The library is declared before the world and so outlives it, along with the animator that is
    // given one of its controllers.
    AnimatorTest() : library(AnimationLibrary::parse(kUnit, "unit.json")) {
        recorder = &unit.add<Recorder>(events, "u");
        sprite = &unit.add<SpriteRenderer>();
        animator = &unit.add<Animator>();
        animator->controller = library.find("unit");
    }
    // The named operations the clips called, in order.
    EventList calls() const {
        EventList out;
        // Drops the two characters of the "u." label. The awake hook shares the list but is no
        // clip event.
        for (const auto& e : events)
            if (e != "u.awake") out.push_back(e.substr(2));
        return out;
    }
    void advance(std::initializer_list<float> steps) {
        for (float dt : steps) animator->advance(frame(dt));
    }
    std::string state() const { return animator->currentState().name; }
    float at() const { return animator->currentState().normalizedTime; }

    AnimationLibrary library;
    World world;
    EventList events;
    // Initialised from `world`, so it must stay declared below it.
    GameObject& unit = world.create("unit");
    Recorder* recorder;
    SpriteRenderer* sprite;
    Animator* animator;
};

TEST_F(AnimatorTest, EventsFireOnceForEachCrossingOfTheirTime) {
    // The 2.75 step passes 0, 0.5, 1, 1.5, 2 and 2.5, so one frame makes six calls. "attack" lasts
    // 0.5 seconds: two steps of 0.2 reach 0.4 and then 0.8, passing "hit" at 0.6. At speed 0 the
    // start event still fires.
    struct Case {
        const char* state;
        float speed;
        std::vector<float> steps;
        EventList calls;
        float at;
    } cases[] = {
        {"run", 1, {0.25f, 0.25f}, {"step", "mid"}, 0.5f},
        {"run", 1, {0.5f, 0.5f, 0}, {"step", "mid", "step"}, 1},
        {"run", 1, {2.75f}, {"step", "mid", "step", "mid", "step", "mid"}, 2.75f},
        {"run", 2, {0.25f, 0.5f}, {"step", "mid", "step", "mid"}, 1.5f},
        {"run", 0, {1, 1}, {"step"}, 0},
        {"attack", 1, {0.2f, 0.2f}, {"hit"}, 0.8f},
        {"attack", 1, {5}, {"hit", "done"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " x" + std::to_string(c.speed));
        events.clear();
        // Several cases use "run" in a row, so each relies on play() restarting a state that is
        // already current.
        animator->play(c.state);
        animator->speed = c.speed;
        for (float dt : c.steps) animator->advance(frame(dt));
        EXPECT_EQ(calls(), c.calls);
        EXPECT_FLOAT_EQ(at(), c.at);
    }
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopStopsAtItsEnd) {
    animator->play("dead");
    // Over a length of 2 these steps give 0.25, 0.75 and then 1, where the time stays. No
    // exit-time transition leaves "dead".
    advance({0.5f, 1, 1, 1});
    EXPECT_EQ(state(), "dead");
    EXPECT_FLOAT_EQ(at(), 1);
    EXPECT_FLOAT_EQ(animator->currentState().length, 2);
    animator->play("attack");
    // The first step ends the clip and fires both events; the second finds the exit time reached
    // and moves on to "idle", which has no events.
    advance({1, 1});
    EXPECT_EQ(calls(), (EventList{"hit", "done"}));  // the end event fires once
}

TEST_F(AnimatorTest, TheDefaultStatePlaysFirstAndItsStartEventFiresOnEntry) {
    EXPECT_EQ(state(), "run");
    EXPECT_FLOAT_EQ(at(), 0);
    // A frame of zero length is enough to fire an event at time 0.
    advance({0});
    EXPECT_EQ(calls(), (EventList{"step"}));
    advance({0.1f});
    animator->play("run");  // restarts, so its start event is due again
    EXPECT_FLOAT_EQ(at(), 0);
    advance({0.1f});
    EXPECT_EQ(calls(), (EventList{"step", "step"}));
}

TEST_F(AnimatorTest, TransitionsFollowTriggersIntegersAndTheEndOfAClip) {
    animator->setTrigger("die");
    // The transition is taken before the time moves, so this frame already counts in "dead": 0.5
    // of 2 seconds gives 0.25, and the next frame makes it 0.5.
    advance({0.5f});
    EXPECT_EQ(state(), "dead");
    advance({0.5f});  // the trigger was consumed: no restart
    EXPECT_FLOAT_EQ(at(), 0.5f);

    animator->setTrigger("attack");
    advance({0.25f});
    EXPECT_EQ(state(), "attack");
    animator->setTrigger("attack");  // a trigger may restart the state it leads to
    // Restarted, 0.1 of 0.5 seconds gives 0.2; without a restart the time would be 0.7.
    advance({0.1f});
    EXPECT_FLOAT_EQ(at(), 0.2f);
    // The first frame only reaches the end of the clip. The exit transition is taken on the
    // following one, even though that one has no length.
    advance({0.5f, 0});
    EXPECT_EQ(state(), "idle");  // reached the end: exit time

    animator->setInteger("AnimState", 1);
    advance({0.1f});
    EXPECT_EQ(state(), "run");
    animator->setInteger("AnimState", 2);
    advance({0.1f, 0.1f, 0.1f});
    // A condition that keeps holding does not restart the state it led to.
    EXPECT_EQ(state(), "idle");
    // Three frames of 0.1 add up; a restart on each would leave 0.1.
    EXPECT_FLOAT_EQ(at(), 0.3f);
    EXPECT_EQ(animator->getInteger("AnimState"), 2);
    EXPECT_EQ(animator->getInteger("unset"), 0);
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateOrRemovesTheObjectEndsTheFiring) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> onMid;
        std::string stateAfter;
        float at;
    } cases[] = {
        {"plays another state", [](Recorder& r) { r.gameObject().get<Animator>()->play("idle"); },
         "idle", 0},
        {"restarts its own state", [](Recorder& r) { r.gameObject().get<Animator>()->play("run"); },
         "run", 0},
        {"destroys the object", [](Recorder& r) { r.world().destroy(r.gameObject()); }, "run",
         2.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own world, since one of the handlers destroys the object.
        World w;
        EventList ev;
        GameObject& o = w.create("o");
        Recorder& r = o.add<Recorder>(ev, "u");
        Animator& a = o.add<Animator>();
        a.controller = library.find("unit");
        r.onMessage = [&](Recorder& self) {
            // The recorder notes a message before calling the handler, so the last entry is the
            // event now firing.
            if (ev.back() == "u.mid") c.onMid(self);
        };
        a.advance(frame(2.75f));
        // Six events are due in this step, but firing stops after the second. There is no
        // "u.destroy" either: the removal has not been carried out yet, so the animator can still
        // be read below.
        EXPECT_EQ(ev, (EventList{"u.step", "u.mid"}));
        EXPECT_EQ(a.currentState().name, c.stateAfter);
        // With no new state, the time is the full 2.75, although firing stopped at "mid". A state
        // played by the handler stays at 0 and gets none of the frame's remainder.
        EXPECT_FLOAT_EQ(a.currentState().normalizedTime, c.at);
    }
}

TEST_F(AnimatorTest, TheSpriteShowsTheFrameOfTheClipTime) {
    struct Step {
        float dt;
        const char* sprite;
    } steps[] = {{0, "r0"}, {0.3f, "r1"}, {0.46f, "r3"}, {0.34f, "r0"}};
    for (const Step& s : steps) {
        animator->advance(frame(s.dt));
        EXPECT_EQ(sprite->sprite, s.sprite) << at();
    }
    animator->play("attack");
    advance({0.2f});
    EXPECT_EQ(sprite->sprite, "a0");
    advance({1});
    EXPECT_EQ(sprite->sprite, "a1");  // a finished clip holds its last frame
}

TEST_F(AnimatorTest, TheWorldAdvancesAnimatorsInScaledOrUnscaledTime) {
    world.setTimeScale(0);
    animator->play("dead");
    GameObject& menu = world.create("menu");
    Animator& unscaled = menu.add<Animator>();
    unscaled.controller = animator->controller;
    unscaled.unscaledTime = true;
    unscaled.play("dead");
    // Sixty ticks make one second of unscaled time, half of the 2 second clip. The small tolerance
    // below allows for rounding in the sum.
    for (int i = 0; i < 60; ++i) world.tick();
    EXPECT_FLOAT_EQ(at(), 0);
    EXPECT_NEAR(unscaled.currentState().normalizedTime, 0.5f, 1e-5);
}

TEST_F(AnimatorTest, PlayingAnUnknownStateIsLoggedAndChangesNothing) {
    // Capture has to be on before play() for the message to be found afterwards.
    world.log().setCapture(true);
    advance({0.25f});
    animator->play("fly");
    EXPECT_EQ(state(), "run");
    EXPECT_FLOAT_EQ(at(), 0.25f);
    EXPECT_TRUE(world.log().contains("animator: no state \"fly\" in controller \"unit\" on unit"));
}

}  // namespace
}  // namespace engine::test
