// Links resolve once, after the build that made their behaviour, and a link that finds nothing
// is logged once with its behaviour, object and name.
#include "engine/core/scene_link.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine::test {
namespace {

// Two empty components tell "no such object" apart from "object without the wanted component": an
// object that carries only Other must leave a SceneLink<Target> null.
struct Target : Behaviour {};
struct Other : Behaviour {};

// Links to another object by scene path, to a component on it, and to a child of its own.
struct Linker : Behaviour {
    SceneLink<> canvas{*this, "Canvas"};
    SceneLink<Target> target{*this, "Canvas/target"};
    // With LinkFrom::Own the name is looked up among the holder's children, so a root object
    // called "arm" does not satisfy this link.
    SceneLink<> arm{*this, "arm", LinkFrom::Own};
    // Both flags are recorded inside awake, because a link that is still null there may be filled
    // by the end of the build, and asking it after the load could not show the difference.
    bool sawTargetAtAwake = false;
    bool sawArmAtAwake = false;
    void awake() override {
        sawTargetAtAwake = target.get() != nullptr;
        sawArmAtAwake = arm.get() != nullptr;
    }
};

// The constructor only registers the scene. A test has to call loadSceneNow("linked") before it
// uses linker().
struct Fixture {
    World world;
    Fixture() {
        world.log().setCapture(true);
        world.registerScene("linked", [](World& w) {
            // The linking behaviour comes first: its links name objects built after it.
            GameObject& holder = w.create("holder");
            holder.add<Linker>();
            w.create("arm", &holder);
            GameObject& canvas = w.create("Canvas");
            w.create("target", &canvas).add<Target>();
        });
    }
    // Neither the object nor the component is checked for null, so this is valid only while the
    // loaded scene's holder exists.
    Linker& linker() { return *world.find("holder")->get<Linker>(); }
};

TEST(SceneLink, ResolvesAfterTheWholeSceneIsBuiltAndBeforeAwake) {
    Fixture f;
    f.world.loadSceneNow("linked");
    Linker& l = f.linker();
    EXPECT_EQ(l.canvas.get(), f.world.find("Canvas"));
    EXPECT_EQ(l.target.get(), f.world.findComponent<Target>("Canvas/target"));
    EXPECT_EQ(l.arm.get(), f.world.find("holder")->findChild("arm"));
    // The target is the last object the scene makes, so true here means awake ran after the whole
    // build and not when the Linker was added.
    EXPECT_TRUE(l.sawTargetAtAwake);
    EXPECT_TRUE(f.world.linkFailures().empty());
}

TEST(SceneLink, ABehaviourWokenDuringTheBuildFindsWhatIsBuiltAndTheRestAtTheEnd) {
    World world;
    world.log().setCapture(true);
    world.registerScene("early", [](World& w) {
        GameObject& holder = w.create("holder");
        // Hiding the holder before adding the Linker puts its awake off until setActive(true). By
        // then the arm exists and the canvas does not, which is what gives the two different flags
        // below.
        holder.setActive(false);
        holder.add<Linker>();
        w.create("arm", &holder);
        holder.setActive(true);  // wakes the linker before the canvas is built
        GameObject& canvas = w.create("Canvas");
        w.create("target", &canvas).add<Target>();
    });
    world.loadSceneNow("early");
    Linker& l = *world.find("holder")->get<Linker>();
    EXPECT_TRUE(l.sawArmAtAwake);
    // A miss at this early awake is not final: the same link is filled once the build ends, and no
    // failure is recorded for the first attempt.
    EXPECT_FALSE(l.sawTargetAtAwake);
    EXPECT_NE(l.arm.get(), nullptr);
    EXPECT_NE(l.target.get(), nullptr);
    EXPECT_TRUE(world.linkFailures().empty());
}

TEST(SceneLink, KeepsItsObjectShownOrHiddenAndAnswersNothingOnceItIsGone) {
    Fixture f;
    f.world.loadSceneNow("linked");
    Linker& l = f.linker();
    GameObject* canvas = f.world.find("Canvas");
    // Only the parent is hidden, yet the child's link answers null from shown(), while get()
    // ignores visibility.
    canvas->setActive(false);
    EXPECT_NE(l.target.get(), nullptr);
    EXPECT_EQ(l.target.shown(), nullptr);
    canvas->setActive(true);
    EXPECT_NE(l.target.shown(), nullptr);
    // Destroying the canvas takes its child along, and both links must answer null at once, with
    // no tick in between.
    f.world.destroy(*canvas);
    EXPECT_EQ(l.target.get(), nullptr);
    EXPECT_EQ(l.canvas.get(), nullptr);
    // A new object of the same name is not taken up: links resolve once.
    f.world.tick();
    f.world.create("Canvas");
    // This tick gives a link that looked again its chance to find the new Canvas, so the null
    // below shows that it does not.
    f.world.tick();
    EXPECT_EQ(l.canvas.get(), nullptr);
}

TEST(SceneLink, FindsAHiddenObjectThatIsTheOnlyOneOfItsName) {
    World world;
    GameObject& canvas = world.create("Canvas");
    world.create("target", &canvas).add<Target>();
    // The canvas is hidden before the Linker exists, so the lookup itself has to find a hidden
    // object, unlike the test above, which hides it after resolving.
    canvas.setActive(false);
    world.create("holder").add<Linker>();
    world.create("arm", world.find("holder"));
    world.tick();
    EXPECT_NE(world.find("holder")->get<Linker>()->target.get(), nullptr);
}

// One broken layout, the record it must leave and the text its log line must carry after the
// object's name.
struct Failing {
    const char* what;
    std::function<void(World&)> build;
    LinkFailure failure;
    const char* line;
};

TEST(SceneLink, AFailedResolveIsLoggedOnceWithBehaviourObjectAndName) {
    // Each layout breaks exactly one of the Linker's three links, so one failure is expected per
    // case. The record's fourth field names a component only when the object was found without it;
    // a missing object leaves it empty, even for a SceneLink<Target>.
    const Failing cases[] = {
        {"nothing of that name",
         [](World& w) {
             w.create("Canvas");
             GameObject& h = w.create("holder");
             h.add<Linker>();
             w.create("arm", &h);
         },
         {"engine::test::(anonymous namespace)::Linker", "holder", "Canvas/target", "", ""},
         "finds no \"Canvas/target\""},
        {"the object without the component",
         [](World& w) {
             GameObject& c = w.create("Canvas");
             w.create("target", &c).add<Other>();
             GameObject& h = w.create("holder");
             h.add<Linker>();
             w.create("arm", &h);
         },
         {"engine::test::(anonymous namespace)::Linker", "holder", "Canvas/target",
          "engine::test::(anonymous namespace)::Target", ""},
         "finds \"Canvas/target\" without engine::test::(anonymous namespace)::Target"},
        {"no child of its own",
         [](World& w) {
             GameObject& c = w.create("Canvas");
             w.create("target", &c).add<Target>();
             w.create("holder").add<Linker>();
             w.create("arm");  // a root, not the holder's child
         },
         {"engine::test::(anonymous namespace)::Linker", "holder", "arm", "", "under it"},
         "finds no \"arm\" under it"},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        world.log().setCapture(true);
        c.build(world);
        world.tick();
        // A second behaviour of the same kind on an object of the same name adds no line.
        c.build(world);
        world.tick();
        // Two Linkers have failed by now, but the repeat shares behaviour, object and name, so one
        // record stands. The check is fatal because the next line indexes the list.
        ASSERT_EQ(world.linkFailures().size(), 1u);
        const LinkFailure& f = world.linkFailures()[0];
        EXPECT_EQ(f.behaviour, c.failure.behaviour);
        EXPECT_EQ(f.object, c.failure.object);
        EXPECT_EQ(f.name, c.failure.name);
        EXPECT_EQ(f.wanted, c.failure.wanted);
        EXPECT_EQ(f.where, c.failure.where);
        int lines = 0;
        for (const std::string& line : world.log().captured())
            if (line.find("link not resolved") != std::string::npos) {
                ++lines;
                // For the last case the line must contain: on "holder" finds no "arm" under it.
                EXPECT_NE(line.find("on \"holder\" " + std::string(c.line)), std::string::npos)
                    << line;
            }
        EXPECT_EQ(lines, 1);
    }
}

TEST(SceneLink, ATemplateCopyResolvesAfterItsRecipeEvenInsideASceneBuild) {
    World world;
    // The recipe adds the behaviour before the child its link names.
    ObjectTemplate tpl{"enemy", [](GameObject& o) {
                           o.add<Linker>();
                           o.world().create("arm", &o);
                       }};
    GameObject& canvas = world.create("Canvas");
    world.create("target", &canvas).add<Target>();
    // Outside a scene build the copy is linked and awake by the time instantiate returns, so the
    // checks below need no tick. The canvas must therefore exist beforehand.
    GameObject& copy = world.instantiate(tpl, {});
    EXPECT_NE(copy.get<Linker>()->arm.get(), nullptr);
    EXPECT_TRUE(copy.get<Linker>()->sawTargetAtAwake);
    // A scene whose build makes a copy first and its link's target after it.
    world.registerScene("pool", [&](World& w) {
        // Here the recipe ends before the scene has its target, so the copy's links must wait for
        // the end of the scene build without a failure being recorded.
        w.instantiate(tpl, {});
        GameObject& c = w.create("Canvas");
        w.create("target", &c).add<Target>();
    });
    world.loadSceneNow("pool");
    EXPECT_NE(world.find("enemy(Clone)")->get<Linker>()->target.get(), nullptr);
    EXPECT_TRUE(world.linkFailures().empty());
}

TEST(SceneLink, APartOfAHandedObjectIsLinkedOnAskingAndReportedWhenMissing) {
    World world;
    world.log().setCapture(true);
    GameObject& slot = world.create("slot");
    world.create("target", &slot).add<Target>();
    // The asker is itself an Other, so in the first report below the leading Other names who asked
    // and the last one names the component that was missing.
    Other& asker = world.create("panel").add<Other>();
    EXPECT_NE(linkChild<Target>(asker, &slot, "target").get(), nullptr);
    EXPECT_NE(linkChild(asker, &slot, "target").get(), nullptr);
    EXPECT_TRUE(world.linkFailures().empty());
    EXPECT_EQ(linkChild<Other>(asker, &slot, "target").get(), nullptr);
    EXPECT_EQ(linkChild(asker, &slot, "icon").get(), nullptr);
    // A null parent yields an empty link and a report with its own wording.
    EXPECT_EQ(linkChild(asker, nullptr, "icon").get(), nullptr);
    // The two "icon" misses share asker, object and name but differ in where they looked, and both
    // are kept. The indexes below follow the order of the calls.
    ASSERT_EQ(world.linkFailures().size(), 3u);
    EXPECT_EQ(describe(world.linkFailures()[0]),
              "engine::test::(anonymous namespace)::Other on \"panel\" finds \"target\" without "
              "engine::test::(anonymous namespace)::Other");
    EXPECT_EQ(describe(world.linkFailures()[1]),
              "engine::test::(anonymous namespace)::Other on \"panel\" finds no \"icon\" under "
              "\"slot\"");
    EXPECT_EQ(describe(world.linkFailures()[2]),
              "engine::test::(anonymous namespace)::Other on \"panel\" finds no \"icon\" with "
              "nothing to look under");
}

TEST(SceneLink, ABehaviourDestroyedBeforeItsLinksResolveIsLeftOut) {
    World world;
    world.log().setCapture(true);
    GameObject& h = world.create("holder");
    h.add<Linker>();
    // The holder goes before any tick has resolved its links. This world has no canvas and no arm,
    // so resolving them anyway would leave failures behind.
    world.destroy(h);
    world.tick();
    world.tick();
    EXPECT_TRUE(world.linkFailures().empty());
}

}  // namespace
}  // namespace engine::test
