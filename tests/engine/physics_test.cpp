// Contacts and the circle query: shapes under scale and mirroring, begin and end on both
// sides, triggers against solids, and hooks that destroy or create objects.
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "tests/engine/event_recorder.h"

namespace engine::test {
namespace {

using S = Collider::Shape;

// The defaults give a circle trigger of radius 0.5 at the origin, so a case names just what
// differs. Two default bodies touch up to a centre distance of 1. Designated initializers must
// follow declaration order, so moving a field here can break the tables below.
struct Body {
    S shape = S::Circle;
    float radius = 0.5f;
    Vec3 size{1, 1, 0};
    Vec3 offset{};
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    float turnY = 0;
    bool trigger = true;
};

// The world owns the object and the reference only points at it. No tick runs in here, so a caller
// can still set the layer, the parent or the active flag before the first contact step sees the
// collider.
GameObject& make(World& w, const std::string& name, const Body& b) {
    GameObject& o = w.create(name);
    o.transform.localPosition = b.position;
    o.transform.localScale = b.scale;
    o.transform.localEuler.y = b.turnY;
    Collider& c = o.add<Collider>();
    c.shape = b.shape;
    c.radius = b.radius;
    c.size = b.size;
    c.offset = b.offset;
    c.isTrigger = b.trigger;
    return o;
}

// The contact hooks among the recorded events.
EventList contactsIn(const EventList& events) {
    // The order of the events is kept, because the tests compare the result with exact lists. An
    // entry such as "A.triggerEnter:B" passes because it contains "Enter:".
    EventList out;
    for (const auto& e : events)
        if (e.find("Enter:") != std::string::npos || e.find("Exit:") != std::string::npos)
            out.push_back(e);
    return out;
}

class PhysicsTest : public ::testing::Test {
protected:
    // An object whose hooks are recorded under its own name.
    Recorder& body(const std::string& name, Vec3 position, bool trigger = true) {
        // Returns the recorder and not the object, so a test can set onContact on it and still
        // reach the object through gameObject(). The bodies made here write to one shared list,
        // which keeps the order of hooks across objects.
        return make(world, name, {.position = position, .trigger = trigger})
            .add<Recorder>(events, name);
    }

    World world;
    EventList events;
};

TEST_F(PhysicsTest, ShapesOverlapAsTheirObjectsScaleAndMirrorThem) {
    struct Case {
        const char* name;
        Body a, b;
        // Worked limits: circles of radius 0.5 at distance 1 still touch, so the limit itself
        // counts. A box of size 1 at 0.9, 0.9 has its near corner at 0.4, 0.4, about 0.57 from the
        // circle's centre and so out of reach. A scale of 1, 2 makes the radius 1, and 1 + 0.5
        // reaches 1.4. A box stretched to 3 ends at 1.5, and a probe of radius 0.1 at 1.55
        // overlaps it.
        bool touch;
    } cases[] = {
        {"circles touching", {}, {.position = {1, 0, 0}}, true},
        {"circles apart", {}, {.position = {1.01f, 0, 0}}, false},
        {"boxes at a corner",
         {.shape = S::Box},
         {.shape = S::Box, .position = {0.99f, 0.99f, 0}},
         true},
        {"boxes apart", {.shape = S::Box}, {.shape = S::Box, .position = {1.01f, 0, 0}}, false},
        {"circle beside a box", {}, {.shape = S::Box, .position = {0.9f, 0, 0}}, true},
        {"circle off a box corner", {}, {.shape = S::Box, .position = {0.9f, 0.9f, 0}}, false},
        {"circle scaled by its larger axis",
         {.scale = {1, 2, 1}},
         {.position = {1.4f, 0, 0}},
         true},
        {"negative scale keeps the size", {.scale = {-2, 1, 1}}, {.position = {1.4f, 0, 0}}, true},
        {"box stretched",
         {.shape = S::Box, .scale = {3, 1, 1}},
         {.radius = 0.1f, .position = {1.55f, 0, 0}},
         true},
        {"offset mirrored by a turn",
         {.radius = 0.2f, .offset = {1, 0, 0}, .turnY = 180},
         {.radius = 0.2f, .position = {-1, 0, 0}},
         true},
        {"offset away from the mirrored side",
         {.radius = 0.2f, .offset = {1, 0, 0}, .turnY = 180},
         {.radius = 0.2f, .position = {1, 0, 0}},
         false},
        {"offset mirrored by a negative scale",
         {.radius = 0.2f, .offset = {1, 0, 0}, .scale = {-1, 1, 1}},
         {.radius = 0.2f, .position = {-1, 0, 0}},
         true},
        {"offset scaled",
         {.radius = 0.2f, .offset = {1, 0, 0}, .scale = {2, 2, 1}},
         {.radius = 0.2f, .position = {2.5f, 0, 0}},
         true},
    };
    // A new world for each case keeps the bodies of one case from touching those of the next. With
    // an offset of 1 and a scale of 2 the centre lies at 2 and the radius is 0.4, so a circle of
    // radius 0.2 at 2.5 is within the reach of 0.6.
    for (const Case& c : cases) {
        World w;
        make(w, "a", c.a);
        make(w, "b", c.b);
        w.tick();
        EXPECT_EQ(w.system<PhysicsWorld>().contactCount(), c.touch ? 1u : 0u) << c.name;
    }
}

TEST_F(PhysicsTest, AChildColliderSitsWhereItsParentPutsIt) {
    GameObject& parent = world.create("parent");
    parent.transform.localPosition = {5, 0, 0};
    parent.transform.localScale = {2, 2, 1};
    GameObject& child = make(world, "child", {.position = {1, 0, 0}});
    // The local position set before this call must count as relative to the parent afterwards: 5 +
    // 2 * 1 = 7.
    child.setParent(&parent);
    // The probe's left edge is at 7.95 and the child's right edge at 8. Leaving the parent's scale
    // out of either the position or the radius would end the child at 7 or 7.5 and lose the
    // contact.
    make(world, "probe", {.radius = 0.1f, .position = {8.05f, 0, 0}});
    world.tick();
    EXPECT_EQ(world.system<PhysicsWorld>().contactCount(), 1u);  // centre 7, radius 1
}

TEST_F(PhysicsTest, ContactsBeginAndEndOnBothSidesAsTriggerOrSolid) {
    struct Case {
        // A contact counts as a collision only when both sides are solid; one trigger is enough to
        // make it a trigger contact for both objects.
        bool triggerA, triggerB;
        const char* kind;
    } cases[] = {{true, true, "trigger"},
                 {true, false, "trigger"},
                 {false, true, "trigger"},
                 {false, false, "collision"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        World w;
        EventList ev;
        make(w, "A", {.trigger = c.triggerA}).add<Recorder>(ev, "A");
        GameObject& b = make(w, "B", {.position = {0.8f, 0, 0}, .trigger = c.triggerB});
        b.add<Recorder>(ev, "B");
        w.tick();
        w.tick();  // still touching: nothing new
        // At distance 3 the pair is beyond its reach of 1, so the third tick has to end the
        // contact.
        b.transform.localPosition = {3, 0, 0};
        w.tick();
        std::string k = c.kind;
        // Each side hears one Enter and one Exit over three ticks, and A, made first, hears before
        // B in both.
        EXPECT_EQ(contactsIn(ev), (EventList{"A." + k + "Enter:B", "B." + k + "Enter:A",
                                             "A." + k + "Exit:B", "B." + k + "Exit:A"}));
    }
}

// Layers that do not collide never touch, within one layer or across two; pairs across layers
// that do collide are found exactly once, also when both start at the same x.
TEST_F(PhysicsTest, OnlyLayersThatCollideTouch) {
    struct Case {
        const char* name;
        int layerA, layerB;
        bool collide;
        float bx;  // B's x; A stands at 0
        // Counts recorded hooks and not pairs: one touching pair gives 2, an Enter on each side. A
        // pair found twice would give more.
        size_t contacts;
    } cases[] = {
        {"same layer, colliding", 3, 3, true, 0.8f, 2},
        {"same layer, kept apart", 3, 3, false, 0.8f, 0},
        {"two layers, colliding", 3, 5, true, 0.8f, 2},
        {"two layers, same start", 3, 5, true, 0.0f, 2},
        {"two layers, B first", 5, 3, true, -0.8f, 2},
        {"two layers, kept apart", 3, 5, false, 0.8f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        EventList ev;
        w.system<PhysicsWorld>().setLayersCollide(c.layerA, c.layerB, c.collide);
        make(w, "A", {}).add<Recorder>(ev, "A");
        // make leaves the layer alone, so it is set here, before the first tick pairs the
        // colliders.
        w.find("A")->layer = c.layerA;
        GameObject& b = make(w, "B", {.position = {c.bx, 0, 0}});
        b.layer = c.layerB;
        b.add<Recorder>(ev, "B");
        w.tick();
        EXPECT_EQ(contactsIn(ev).size(), c.contacts);
        // Asked with the layers swapped, since the setting must hold in both directions.
        EXPECT_EQ(w.system<PhysicsWorld>().layersCollide(c.layerB, c.layerA), c.collide);
    }
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverTouchEachOther) {
    Recorder& a = body("A", {});
    // A is alone in the world, so a contact counted after this tick could only be between its own
    // two colliders.
    a.gameObject().add<Collider>();
    world.tick();
    EXPECT_EQ(world.system<PhysicsWorld>().contactCount(), 0u);
    // Contacts are kept per pair of colliders and not per pair of objects, so the hooks of A and B
    // run twice for the same partner.
    body("B", {0.5f, 0, 0});
    world.tick();
    // One contact for each of A's colliders.
    EXPECT_EQ(contactsIn(events), (EventList{"A.triggerEnter:B", "B.triggerEnter:A",
                                             "A.triggerEnter:B", "B.triggerEnter:A"}));
}

TEST_F(PhysicsTest, AContactEndsWhenOneSideStopsTakingPart) {
    struct Case {
        const char* name;
        // Runs between two ticks, once the contact has begun and its Enter events have been
        // cleared.
        std::function<void(World&, GameObject& leaving)> leave;
        // The hooks expected in the very next tick. A destroyed L hears nothing itself, so those
        // cases list the exit of S alone.
        EventList exits;
    } cases[] = {
        {"collider disabled",
         [](World&, GameObject& o) { o.get<Collider>()->enabled = false; },
         {"L.triggerExit:S", "S.triggerExit:L"}},
        {"object hidden",
         [](World&, GameObject& o) { o.setActive(false); },
         {"L.triggerExit:S", "S.triggerExit:L"}},
        {"parent hidden",
         [](World& w, GameObject& o) {
             // L keeps its own active flag and only its parent is hidden, so the exit has to
             // follow from the state of the parents.
             GameObject& holder = w.create("holder");
             o.setParent(&holder);
             holder.setActive(false);
         },
         {"L.triggerExit:S", "S.triggerExit:L"}},
        {"destroyed before the step",
         [](World& w, GameObject& o) { w.destroy(o); },
         {"S.triggerExit:L"}},
        // Removed after the contact step: the survivor hears of it while the object is freed.
        {"destroyed after the step",
         [](World& w, GameObject& o) {
             // The handler runs when the message is delivered during the tick and not when it is
             // posted, so L still exists as that tick begins.
             o.get<Recorder>()->onMessage = [](Recorder& r) { r.world().destroy(r.gameObject()); };
             w.post(o.handle(), "die");
         },
         {"S.triggerExit:L"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        EventList ev;
        GameObject& leaving = make(w, "L", {});
        leaving.add<Recorder>(ev, "L");
        make(w, "S", {.position = {0.5f, 0, 0}}).add<Recorder>(ev, "S");
        w.tick();
        // Drops the Enter events, so the comparison below sees only what leaving caused.
        ev.clear();
        c.leave(w, leaving);
        w.tick();
        EXPECT_EQ(contactsIn(ev), c.exits);
        ev.clear();
        // One more tick shows that the exit is not reported again.
        w.tick();
        EXPECT_TRUE(contactsIn(ev).empty());
        EXPECT_EQ(w.system<PhysicsWorld>().contactCount(), 0u);
    }
}

TEST_F(PhysicsTest, AnObjectDestroyedInAContactHookTakesNoFurtherPart) {
    Recorder& arrow = body("arrow", {});
    body("E1", {0.5f, 0, 0});
    // Both targets are in reach, at 0.5 and 0.6 against a limit of 1, so an arrow that stayed
    // alive would report two contacts.
    body("E2", {-0.6f, 0, 0});
    arrow.onContact = [](Recorder& r) { r.world().destroy(r.gameObject()); };
    world.tick();
    // E1 still hears of the hit that removed the arrow; E2's contact never begins.
    EXPECT_EQ(contactsIn(events), (EventList{"arrow.triggerEnter:E1", "E1.triggerEnter:arrow",
                                             "E1.triggerExit:arrow"}));
    // E1 and E2 remain: the arrow's collider is already out of the count by the end of the tick in
    // which its hook destroyed it.
    EXPECT_EQ(world.system<PhysicsWorld>().colliderCount(), 2u);
}

TEST_F(PhysicsTest, ACollidingObjectMadeInAHookJoinsAtTheNextStep) {
    Recorder& a = body("A", {});
    body("B", {0.5f, 0, 0});
    // The function fills each new instance, which is then known as "spark(Clone)". It captures the
    // fixture's event list by reference, so the spark records in the same order as A and B.
    ObjectTemplate spark{"spark", [&](GameObject& o) {
                             o.add<Recorder>(events, "spark");
                             o.add<Collider>();
                         }};
    a.onContact = [&](Recorder& r) {
        // The spark at 0.2 overlaps A at 0 and B at 0.5, so joining at once would have added hooks
        // to the first tick's list.
        r.world().instantiate(spark, {0.2f, 0, 0});
        r.onContact = nullptr;
    };
    world.tick();
    EXPECT_EQ(contactsIn(events), (EventList{"A.triggerEnter:B", "B.triggerEnter:A"}));
    events.clear();
    world.tick();
    // A and B still touch and add nothing; the new events come from the spark's two pairs.
    EXPECT_EQ(contactsIn(events),
              (EventList{"A.triggerEnter:spark(Clone)", "spark.triggerEnter:A",
                         "B.triggerEnter:spark(Clone)", "spark.triggerEnter:B"}));
}

TEST_F(PhysicsTest, TheCircleQueryFindsTakingPartCollidersOnTheMask) {
    auto at = [&](const char* name, int layer, Vec3 p) -> GameObject& {
        GameObject& o = make(world, name, {.position = p});
        o.layer = layer;
        return o;
    };
    GameObject& hero = at("hero", 3, {0.9f, 0, 0});
    hero.add<Collider>().offset = {0.2f, 0, 0};  // two colliders, reported once
    at("enemy", 8, {-0.9f, 0, 0});
    at("far", 8, {5, 0, 0});
    // This one sits at the query's centre, so only its inactive state can keep it out of the
    // answer.
    at("hidden", 8, {0, 0, 0}).setActive(false);
    // Within reach at 0.5 and on a layer the masks name, so only the disabled collider keeps it
    // out.
    at("off", 3, {0, 0.5f, 0}).get<Collider>()->enabled = false;
    // The mask ~0u sets bits 0 to 31, so layer 40 has no bit there and is not found even at the
    // centre of the circle.
    at("outside", 40, {0, 0, 0});

    struct Case {
        LayerMask mask;
        std::vector<std::string> found;
    } cases[] = {{1u << 3, {"hero"}},
                 {1u << 8, {"enemy"}},
                 {(1u << 3) | (1u << 8), {"hero", "enemy"}},
                 {~0u, {"hero", "enemy"}},
                 {0, {}}};
    for (const Case& c : cases) {
        std::vector<std::string> names;
        // Reach is the query's 0.5 plus the collider's 0.5, which takes in centres at 0.9 on
        // either side. The names are compared in order, hero before enemy, as the objects were
        // made.
        for (GameObject* o : world.system<PhysicsWorld>().overlapCircleAll({0, 0, 0}, 0.5f, c.mask))
            names.push_back(o->name());
        EXPECT_EQ(names, c.found) << c.mask;
        // The yes or no query must agree with the list for the same mask, also for mask 0, which
        // finds nothing.
        EXPECT_EQ(world.system<PhysicsWorld>().overlapCircle({0, 0, 0}, 0.5f, c.mask),
                  !c.found.empty())
            << c.mask;
    }
}

// Colliders of one object are placed from its pose and colliders of others from theirs, however
// the objects' colliders interleave in the list, again at every step and every query after the
// objects move.
TEST_F(PhysicsTest, EveryColliderIsPlacedFromItsOwnObjectAtEveryStep) {
    GameObject& a = make(world, "A", {});
    GameObject& b = make(world, "B", {});
    // Second colliders, three to the right of their objects, added after both first ones.
    for (GameObject* o : {&a, &b}) o->add<Collider>().offset = {3, 0, 0};
    // On layer 5 the probe still makes contacts with A and B but stays out of the queries below,
    // whose mask 1u asks for layer 0. Otherwise the point x = 3 would be covered at every step.
    make(world, "probe", {.radius = 0.1f, .position = {3, 0, 0}}).layer = 5;
    struct Step {
        Vec3 a, b;
        std::vector<float> taken;  // of the points x = 0, 3, 6, 9, those a collider covers
        size_t contacts;           // the probe's, at x = 3
    };
    // In the second step A at 3 covers 3 and, with its second collider, 6, while B is far off at y
    // = 10. In the fourth A covers 6 and 9 and B covers 0 and 3, so the probe's contact comes from
    // B's second collider.
    const Step steps[] = {
        {{0, 0, 0}, {0, 10, 0}, {0, 3}, 1}, {{3, 0, 0}, {0, 10, 0}, {3, 6}, 1},
        {{0, 5, 0}, {6, 0, 0}, {6, 9}, 0},  {{6, 0, 0}, {0, 0, 0}, {0, 3, 6, 9}, 1},
        {{0, 9, 0}, {0, -9, 0}, {}, 0},
    };
    for (const Step& s : steps) {
        a.transform.localPosition = s.a;
        b.transform.localPosition = s.b;
        // The transforms are written directly, so this tick must place the colliders anew; a place
        // kept from the step before would leave a wrong count.
        world.tick();
        const std::string at = "A at " + std::to_string(s.a.x) + "," + std::to_string(s.a.y);
        EXPECT_EQ(world.system<PhysicsWorld>().contactCount(), s.contacts) << at;
        std::vector<float> taken;
        for (float x : {0.0f, 3.0f, 6.0f, 9.0f})
            if (world.system<PhysicsWorld>().overlapCircle({x, 0, 0}, 0.1f, 1u)) taken.push_back(x);
        EXPECT_EQ(taken, s.taken) << at;
    }
}

}  // namespace
}  // namespace engine::test
