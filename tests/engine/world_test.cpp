// The world's frame order, object lifetime, lookups, templates and scene loads.
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/store/memory_store.h"
#include "tests/engine/event_recorder.h"

namespace engine::test {
namespace {

// Each recorder appends its label and the event, as in "A.update", to the one shared list, so a
// test checks order across objects by comparing the whole list. GoogleTest builds a new fixture
// for each test, so world and list start empty.
class WorldTest : public ::testing::Test {
protected:
    // A root object with a recorder labelled like the object.
    Recorder& spawn(const std::string& name, GameObject* parent = nullptr) {
        // One name serves both as the object's name for lookups and as the label in the event
        // list. A null parent makes a root.
        return world.create(name, parent).add<Recorder>(events, name);
    }

    World world;
    EventList events;
};

// The first list shows two rules. Both starts come before the first update, and a clone made
// during A's update wakes inside the instantiate call, so "C.awake" falls between the updates of A
// and B. Its start and first update wait for the next tick.
TEST_F(WorldTest, StartRunsBeforeUpdateInCreationOrderAndLateObjectsWaitAFrame) {
    ObjectTemplate late{"Late", [&](GameObject& o) { o.add<Recorder>(events, "C"); }};
    Recorder& a = spawn("A");
    spawn("B");
    world.awakePending();
    // The frame count already reads 1 during the first tick, so exactly one clone is made although
    // A updates again in the second tick.
    a.onUpdate = [&](Recorder& r) {
        if (world.time().frameCount == 1) r.world().instantiate(late, {});
    };
    world.tick();
    EXPECT_EQ(events, (EventList{"A.awake", "B.awake", "A.start", "B.start", "A.update", "C.awake",
                                 "B.update"}));
    events.clear();
    world.tick();
    // C starts ahead of the updates of older objects, then updates last because it was created
    // last.
    EXPECT_EQ(events, (EventList{"C.start", "A.update", "B.update", "C.update"}));
}

// Behaviours counting their updates: one with an update of its own, one taking it from its
// base, one overriding it again, and one with none (the walk leaves it out), side by side.
struct Counts {
    int direct = 0, inherited = 0, again = 0;
};
class Direct : public Behaviour {
public:
    explicit Direct(int& count) : count_(count) {}
    void update() override { ++count_; }

private:
    int& count_;
};
class Inherited : public Direct {
public:
    using Direct::Direct;
};
class Again : public Direct {
public:
    explicit Again(int& count) : Direct(count), mine_(count) {}
    void update() override { mine_ += 10; }

private:
    int& mine_;
};
class Idle : public Behaviour {};

TEST_F(WorldTest, EveryBehaviourWithAnUpdateOfItsOwnOrFromItsBaseRunsItEachFrame) {
    Counts c;
    GameObject& o = world.create("o");
    o.add<Idle>();
    o.add<Inherited>(c.inherited);
    o.add<Direct>(c.direct);
    world.create("p").add<Again>(c.again);
    o.add<Idle>();
    for (int frame = 0; frame < 3; ++frame) world.tick();
    EXPECT_EQ(c.direct, 3);
    EXPECT_EQ(c.inherited, 3);
    EXPECT_EQ(c.again, 30);  // its own update, not its base's
}

// Destruction has two stages: handles, refs and lookups go empty inside the destroy call, while
// the destroy events and the removal wait for the end of the next tick.
TEST_F(WorldTest, DestroyedObjectsLeaveWithTheirChildrenAndHandlesEmpty) {
    Recorder& parent = spawn("P");
    Recorder& child = spawn("C", &parent.gameObject());
    spawn("G", &child.gameObject());
    Recorder& other = spawn("O");
    world.tick();
    // The handle and the ref must be taken while the child is alive, since they are what is
    // checked after the destroy call.
    ObjectHandle childHandle = child.handle();
    Ref<Recorder> childRef = child.gameObject().ref<Recorder>();
    events.clear();

    world.destroy(parent.gameObject());
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.find("G"), nullptr);
    world.tick();
    // The doomed objects get no update in this tick, and their destroy events follow O's update,
    // parent before child.
    EXPECT_EQ(events, (EventList{"O.update", "P.destroy", "C.destroy", "G.destroy"}));
    EXPECT_EQ(world.objectCount(), 1u);
    // The freed slots are reused; the old handles must not see the new objects.
    for (int i = 0; i < 3; ++i) world.create("N");
    // Three objects were removed and three were created, enough to take every freed slot.
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(other.gameObject().children().size(), 0u);
}

// The delay is used up by scaled time. At scale 1 a tick is 1/60 s, so 0.5 s takes 30 ticks; at
// scale 0.5 a tick counts 1/120 s, so 0.1 s takes 12. At scale 0 no game time passes and the
// object stays.
TEST_F(WorldTest, DestroyAfterADelayCountsGameTime) {
    struct Case {
        float delay, timeScale;
        int ticksAlive;  // ticks after which the object is still there; -1: never goes
    } cases[] = {{0.5f, 1, 29}, {0.1f, 0.5f, 11}, {0.25f, 0, -1}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        // A world for each case keeps the time scale and elapsed time of one case out of the next.
        World w;
        w.setTimeScale(c.timeScale);
        GameObject& o = w.create("X");
        ObjectHandle h = o.handle();
        w.destroy(o, c.delay);
        int ticks = 0;
        // The cap of 200 ends the loop for the paused case, whose handle never empties.
        while (h && ticks < 200) {
            w.tick();
            ++ticks;
        }
        // The loop also counts the tick in which the object goes, hence the one added: 29 ticks
        // alive gives 30. With no delay the handle is empty before the loop starts, so the count
        // stays 0.
        if (c.ticksAlive < 0)
            EXPECT_TRUE(h);
        else
            EXPECT_EQ(ticks, c.ticksAlive + (c.delay > 0 ? 1 : 0));
    }
}

// A delay's timer belongs to its object: when the object goes earlier, a new object built in its
// slot does not go at the old time; a second, shorter delay brings the removal forward.
TEST_F(WorldTest, ADelayedDestroyFollowsItsObjectNotItsSlot) {
    GameObject& early = world.create("early");
    world.destroy(early, 0.1f);
    world.destroy(early);
    world.tick();  // the slot is free again
    GameObject& heir = world.create("heir");
    ObjectHandle heirHandle = heir.handle();
    GameObject& hurried = world.create("hurried");
    ObjectHandle hurriedHandle = hurried.handle();
    world.destroy(hurried, 1.0f);
    world.destroy(hurried, 0.05f);
    for (int i = 0; i < 12; ++i) world.tick();
    EXPECT_TRUE(heirHandle);
    EXPECT_FALSE(hurriedHandle);
}

// A bare name matches at any depth and the first one created wins, so "3" gives the decoy. A path
// must still get past that decoy to the second root "3", which has the child.
TEST_F(WorldTest, FindsActiveObjectsByNameAndPath) {
    GameObject& decoy = world.create("3");  // a root of the same name without the child
    GameObject& hero = world.create("3");
    GameObject& unit = world.create("UnitRoot", &hero);
    GameObject& root = world.create("Root", &unit);
    GameObject& hidden = world.create("Hidden", &hero);
    hidden.setActive(false);
    struct Case {
        const char* path;
        GameObject* found;
    } cases[] = {
        {"3", &decoy},         {"3/UnitRoot", &unit},      {"3/UnitRoot/Root", &root},
        {"UnitRoot", &unit},   {"UnitRoot/Root", nullptr},  // a path starts at a root
        {"3/Hidden", nullptr}, {"Hidden", nullptr},        {"3/Missing", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(world.find(c.path), c.found) << c.path;
    // Root itself stays switched on; hiding its parent is enough to take it out of both kinds of
    // world lookup.
    unit.setActive(false);
    EXPECT_EQ(world.find("3/UnitRoot/Root"), nullptr);
    EXPECT_EQ(world.find("Root"), nullptr);
    EXPECT_EQ(hero.findChild("UnitRoot/Root"), &root);  // a child is found while hidden
}

// The builder function runs on the new object, the clone's name gets the suffix "(Clone)", and a
// turn of 180 degrees about y makes the object count as mirrored.
TEST_F(WorldTest, InstantiateNamesTheCloneAndPlacesItInTheWorld) {
    ObjectTemplate arrow{"arrow", [](GameObject& o) { o.tag = "shot"; }};
    GameObject& clone = world.instantiate(arrow, {1, 2, 0}, {0, 180, 0});
    EXPECT_EQ(clone.name(), "arrow(Clone)");
    EXPECT_EQ(clone.tag, "shot");
    EXPECT_EQ(clone.position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(clone.transform.localEuler, (Vec3{0, 180, 0}));
    EXPECT_TRUE(clone.mirrored());
    EXPECT_EQ(world.find("arrow(Clone)"), &clone);

    GameObject& holder = world.create("holder");
    // The position passed in is a world position even under a parent. With the holder at x 10 and
    // scale 2, the point (12, 4) works out to local (1, 2), and reading the child's position must
    // give (12, 4) again.
    holder.transform.localPosition = {10, 0, 0};
    holder.transform.localScale = {2, 2, 1};
    GameObject& child = world.instantiate(arrow, {12, 4, 0}, {}, &holder);
    EXPECT_EQ(child.parent(), &holder);
    EXPECT_EQ(child.position(), (Vec3{12, 4, 0}));
}

TEST_F(WorldTest, SceneLoadKeepsOnlyKeptObjectsAndWaitsForTheFrameEnd) {
    // Asking from inside a tick for a load now is the same as asking for one at the frame end.
    std::function<void(World&, const std::string&)> requests[] = {
        [](World& w, const std::string& n) { w.loadScene(n); },
        [](World& w, const std::string& n) { w.loadSceneNow(n); }};
    for (const auto& request : requests) {
        World w;
        EventList ev;
        w.registerScene("first", [&](World& s) {
            s.create("kept").add<Recorder>(ev, "K");
            s.create("plain").add<Recorder>(ev, "P");
        });
        w.registerScene("second", [&](World& s) { s.create("fresh").add<Recorder>(ev, "F"); });
        // Outside a tick this load happens at once; the next line relies on it by dereferencing
        // what the lookup returns.
        w.loadSceneNow("first");
        w.keepOnLoad(*w.find("kept"));
        // One tick gets the wake and start events out of the way, so that the list below holds a
        // single ordinary frame.
        w.tick();
        ev.clear();

        // K updates before P, so the load is requested while P still has its update to come. That
        // makes any early load visible in the event order.
        w.findComponent<Recorder>("kept")->onUpdate = [&](Recorder& r) {
            request(r.world(), "second");
            r.onUpdate = nullptr;
        };
        w.tick();
        // The rest of the frame ran before the load; then the old scene went and the new woke.
        EXPECT_EQ(ev, (EventList{"K.update", "P.update", "P.destroy", "F.awake"}));
        // The kept object has no destroy event and can still be found, while the new scene's
        // object has only woken; its start waits for the next tick.
        EXPECT_EQ(w.sceneName(), "second");
        EXPECT_NE(w.find("kept"), nullptr);
        EXPECT_EQ(w.find("plain"), nullptr);
    }
}

// Waking is tied to being shown, not to being added. The first tick passes the hidden page by,
// showing it wakes it inside the call, and start and update follow in the next tick. Hiding it
// again stops the updates, so the count stays at 3.
TEST_F(WorldTest, ShowingAnObjectBuiltInactiveWakesItsBehaviours) {
    GameObject& page = world.create("page");
    page.setActive(false);
    page.add<Recorder>(events, "page");
    world.tick();
    EXPECT_TRUE(events.empty());
    page.setActive(true);
    EXPECT_EQ(events, (EventList{"page.awake"}));
    world.tick();
    EXPECT_EQ(events, (EventList{"page.awake", "page.start", "page.update"}));
    page.setActive(false);
    world.tick();
    EXPECT_EQ(events.size(), 3u);

    // A behaviour that never woke is not told it is destroyed.
    GameObject& never = world.create("never");
    never.setActive(false);
    never.add<Recorder>(events, "never");
    world.destroy(never);
    world.tick();
    EXPECT_EQ(events.size(), 3u);
}

// The panel is older than the opener but hidden, so it wakes only when the opener's awake shows
// it, in the middle of the waking pass. It must wake exactly once and ahead of "late", which is
// still waiting.
TEST_F(WorldTest, AwakeMayShowAnotherWaitingObject) {
    GameObject& panel = world.create("panel");
    panel.setActive(false);
    panel.add<Recorder>(events, "panel");
    struct Shower : Behaviour {
        GameObject* target = nullptr;
        void awake() override { target->setActive(true); }
    };
    // The target is set after the behaviour is added. This works because awake waits for the
    // waking pass; run inside add, it would meet a null target.
    world.create("opener").add<Shower>().target = &panel;
    world.create("late").add<Recorder>(events, "late");
    world.awakePending();
    EXPECT_EQ(events, (EventList{"panel.awake", "late.awake"}));
}

TEST_F(WorldTest, PostedMessagesArriveAtTheMessageStep) {
    Recorder& sender = spawn("S");
    Recorder& target = spawn("T");
    Recorder& gone = spawn("G");
    world.tick();
    events.clear();
    // Both messages are posted while their targets exist. The message step comes after all updates
    // and before the removals, so T gets its message after its own update, and G, destroyed in
    // between, gets none.
    sender.onUpdate = [&](Recorder& r) {
        r.world().post(target.handle(), "OnReward");
        r.world().post(gone.handle(), "OnReward");
        r.world().destroy(gone.gameObject());
        r.onUpdate = nullptr;
    };
    world.tick();
    EXPECT_EQ(events, (EventList{"S.update", "T.update", "T.OnReward", "G.destroy"}));
}

TEST_F(WorldTest, TheStoreCommitsAtTheEndOfEveryFrameThatWrote) {
    auto store = std::make_shared<MemoryStore>();
    // The store is shared so that the test can read its commit count while the world writes to it.
    world.setStore(store);
    Recorder& writer = spawn("W");
    int writes = 0;
    writer.onUpdate = [&](Recorder& r) {
        // The six ticks see frame counts 1 to 6, so writes happen in frames 2, 4 and 6. Three
        // commits then mean one for each writing frame and none for the others. The read in the
        // same frame must already see the uncommitted value.
        if (r.world().time().frameCount % 2 == 0) {
            r.world().store().setInt("gold", ++writes);
            EXPECT_EQ(r.world().store().getInt("gold"), writes);
        }
    };
    for (int i = 0; i < 6; ++i) world.tick();
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(store->commits(), 3);
    EXPECT_FALSE(store->dirty());
}

TEST_F(WorldTest, TimeScaleSlowsGameTimeButNotUnscaledTime) {
    world.setTimeScale(0.5f);
    // Sixty ticks of 1/60 s make one real second, which is half a second of game time at scale
    // 0.5.
    for (int i = 0; i < 60; ++i) world.tick();
    EXPECT_NEAR(world.time().time, 0.5, 1e-5);
    EXPECT_NEAR(world.time().unscaledTime, 1.0, 1e-5);
    EXPECT_EQ(world.time().frameCount, 60u);
    // A negative scale is held at 0, so game time cannot run backwards.
    world.setTimeScale(-1);
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

// Each step of a faster frame is a whole frame of the rules; the real clock still follows the
// frames, a paused frame runs one step, and a new scene starts at one step a frame.
TEST_F(WorldTest, AFasterGameRunsMoreWholeStepsAFrame) {
    Recorder& r = spawn("A");
    world.setStepsPerFrame(3);
    world.tick();
    EXPECT_EQ(events, (EventList{"A.awake", "A.start", "A.update", "A.update", "A.update"}));
    // The frame count goes up with each step, so one tick at three steps adds 3 and game time
    // gains 3/60 s, while unscaled time gains 1/60 s.
    EXPECT_EQ(world.time().frameCount, 3u);
    EXPECT_NEAR(world.time().time, 3.0 / 60, 1e-6);
    EXPECT_NEAR(world.time().unscaledTime, 1.0 / 60, 1e-6);
    EXPECT_FLOAT_EQ(world.time().deltaTime, Time::kFixedStep);
    EXPECT_FLOAT_EQ(world.time().stepSeconds, Time::kFixedStep);

    // A change made by a step holds from the next frame on.
    int updates = 0;
    r.onUpdate = [&](Recorder&) {
        if (++updates == 1) world.setStepsPerFrame(5);
    };
    // The first update asks for five steps, yet this tick still finishes with the three it began
    // with. The next runs five, giving 3 + 5 = 8.
    world.tick();
    EXPECT_EQ(updates, 3);
    world.tick();
    EXPECT_EQ(updates, 8);

    world.setTimeScale(0);
    // This is the fourth tick, which is why unscaled time reads 4/60 s below: it advances even
    // while the game is paused.
    world.tick();
    EXPECT_EQ(updates, 9) << "a paused frame runs one step";
    EXPECT_NEAR(world.time().unscaledTime, 4.0 / 60, 1e-6);
    world.setTimeScale(1);

    // Values below one are raised to one, so a tick cannot end up without a step.
    world.setStepsPerFrame(0);
    EXPECT_EQ(world.stepsPerFrame(), 1);
    world.setStepsPerFrame(4);
    world.registerScene("next", [](World&) {});
    world.loadSceneNow("next");
    EXPECT_EQ(world.stepsPerFrame(), 1);
}

// The contact step places colliders through pose(); it must answer exactly what the three
// separate walks answer, down to the bits, or contacts would differ from the rules' positions.
TEST_F(WorldTest, PoseAnswersWhatPositionScaleAndMirroringAnswer) {
    struct Link {
        Vec3 position, euler, scale;
    };
    const std::vector<std::vector<Link>> chains = {
        {{{3, 4, 0}, {0, 0, 0}, {1, 1, 1}}},
        {{{3, 4, 0}, {0, 180, 0}, {1, 1, 1}}, {{0.1f, -2, 0}, {0, 0, 0}, {1, 1, 1}}},
        {{{-7, 1, 2}, {0, 0, 0}, {-1.5f, 2, 1}}, {{0.3f, 0.7f, 0}, {0, 180, 0}, {0.5f, 3, 1}}},
        {{{1, 1, 0}, {0, 180, 0}, {-1, 1, 1}},
         {{2.25f, -0.5f, 1}, {0, -180, 0}, {3, 0.25f, 2}},
         {{0.125f, 9, 0}, {0, 0, 0}, {-0.75f, -1, 1}}},
    };
    for (size_t c = 0; c < chains.size(); ++c) {
        GameObject* parent = nullptr;
        for (const Link& link : chains[c]) {
            GameObject& o = world.create("link", parent);
            o.transform = {link.position, link.euler, link.scale};
            parent = &o;
        }
        const GameObject::WorldPose pose = parent->pose();
        EXPECT_EQ(pose.position, parent->position()) << "chain " << c;
        EXPECT_EQ(pose.scale, parent->lossyScale()) << "chain " << c;
        EXPECT_EQ(pose.mirrored, parent->mirrored()) << "chain " << c;
    }
}

}  // namespace
}  // namespace engine::test
