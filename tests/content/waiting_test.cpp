// A run left waiting on the real run scene, in the shop and on the death page: the road stands
// still, and however long it stands nothing piles up, so the contacts cost what they cost at
// the start of the wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/physics_world.h"
#include "engine/ui/pointer.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

struct Counts {
    size_t colliders = 0;
    size_t contacts = 0;
    size_t objects = 0;
};

// The most of each seen over `ticks` ticks.
Counts mostOver(engine::World& w, int ticks) {
    Counts most;
    for (int i = 0; i < ticks; ++i) {
        w.tick();
        most.colliders = std::max(most.colliders, w.system<engine::PhysicsWorld>().colliderCount());
        most.contacts = std::max(most.contacts, w.system<engine::PhysicsWorld>().contactCount());
        most.objects = std::max(most.objects, w.objectCount());
    }
    return most;
}

struct WaitCase {
    const char* where;
    // Brings the run to the page it then waits on; false when it cannot.
    std::function<bool(RunSceneWorld&)> reach;
};

bool reachShop(RunSceneWorld& s) {
    return s.playToShop(1, 120);
}

// After the first shop the hero is left one point of health and no way to dodge or heal, so the
// next blow of the fight fells it; the death page then stays.
bool reachDeathPage(RunSceneWorld& s) {
    if (!s.playToShop(1, 120)) return false;
    engine::UiPointer(s.world).click("Canvas/shoppage/leave");
    for (int i = 0; i < 60; ++i) s.world.tick();  // until the leave, and any heal, went through
    leaf::playerParameter& p = s.hero().parameter;
    p.health = 1;
    p.reply = 0;
    p.miss = 0;
    for (int i = 0; i < 3 * 60 * 60 && !s.run().deadpage->activeSelf(); ++i) s.world.tick();
    EXPECT_FALSE(p.move) << "the hero fell in a fight, where the road stands";
    return s.run().deadpage->activeSelf();
}

TEST(Waiting, AHundredThousandTicksInTheShopOrAfterDeathPileNothingUp) {
    constexpr int kFirst = 10000, kWait = 100000;
    const WaitCase cases[] = {{"in the shop", reachShop}, {"after death", reachDeathPage}};
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.where);
        RunSceneWorld scene;
        scene.world.log().setCapture(false);
        scene.load();
        ASSERT_TRUE(c.reach(scene));
        const Counts first = mostOver(scene.world, kFirst);
        const Counts rest = mostOver(scene.world, kWait - kFirst);
        EXPECT_LE(rest.colliders, first.colliders);
        EXPECT_LE(rest.contacts, first.contacts);
        EXPECT_LE(rest.objects, first.objects);
    }
}

}  // namespace
}  // namespace leafroad_test
