// One frame with every step in use: updates, an animation event, a contact, a routine, a message
// and a removal arrive in the frame's order, whichever part of the engine the world made first.
#include <gtest/gtest.h>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "tests/engine/event_recorder.h"

namespace engine::test {
namespace {

constexpr const char* kBeat = R"({ "controllers": { "beat": {
  "default": "loop",
  "states": { "loop": { "length": 1, "events": [ { "time": 0, "function": "beat" } ] } } } } })";

Routine noteNextFrame(EventList* events) {
    co_await nextFrame();
    events->push_back("routine");
}

TEST(FrameOrder, OneFrameRunsItsStepsInOrderWhicheverSystemWasMadeFirst) {
    const AnimationLibrary library = AnimationLibrary::parse(kBeat, "beat.json");
    for (bool contactsFirst : {true, false}) {
        SCOPED_TRACE(contactsFirst ? "contacts made first" : "animators made first");
        World world;
        EventList events;
        if (contactsFirst) world.system<PhysicsWorld>();
        GameObject& a = world.create("A");
        a.add<Animator>().controller = library.find("beat");
        Recorder& recorder = a.add<Recorder>(events, "A");
        a.add<Collider>();
        GameObject& b = world.create("B");
        b.add<Collider>();
        GameObject& gone = world.create("C");
        gone.add<Recorder>(events, "C");
        recorder.onUpdate = [&](Recorder&) { world.destroy(gone); };
        world.startRoutine(a, noteNextFrame(&events));
        world.post(a.handle(), "message");
        world.awakePending();
        events.clear();

        world.tick();
        EXPECT_EQ(events, (EventList{"A.start", "C.start", "A.update", "A.beat", "A.triggerEnter:B",
                                     "routine", "A.message", "C.destroy"}));
    }
}

}  // namespace
}  // namespace engine::test
