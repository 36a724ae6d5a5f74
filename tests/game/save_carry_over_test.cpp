// The carry-over objects "save" and "player": the first copy met lives across scene loads and
// keeps its fields; the copies that reloaded scenes build remove themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/world.h"
#include "game/data/player.h"
#include "game/data/save.h"
#include "tests/game/run_waves.h"

namespace leafroad_test {
namespace {

template <class T>
class CarryOverTest : public ::testing::Test {
protected:
    CarryOverTest() {
        // The title and the hub both hold a copy of the carry-over objects.
        for (const char* scene : {"homepage", "Firstpage"})
            world.registerScene(scene, [](engine::World& w) {
                w.create("save").add<leaf::save>();
                w.create("player").add<leaf::player>();
                w.create(std::string("scenery"));
            });
        world.registerScene("playscence", [](engine::World& w) { w.create("3"); });
    }

    engine::World world;
};

using Kinds = ::testing::Types<leaf::save, leaf::player>;
TYPED_TEST_SUITE(CarryOverTest, Kinds);

TYPED_TEST(CarryOverTest, TheFirstCopyLivesOnAndLaterCopiesRemoveThemselves) {
    engine::World& w = this->world;
    const std::string name = std::is_same_v<TypeParam, leaf::save> ? "save" : "player";
    w.loadSceneNow("homepage");
    w.tick();  // first frame: the copy marks itself to survive loads
    TypeParam* first = TypeParam::GameManagerInstance(w);
    ASSERT_NE(first, nullptr);
    first->number = 1;

    for (const char* scene : {"Firstpage", "homepage", "playscence", "Firstpage"}) {
        w.loadSceneNow(scene);
        w.tick();
        EXPECT_EQ(TypeParam::GameManagerInstance(w), first) << scene;
        EXPECT_EQ(countNamed(w, name), 1) << scene;
        EXPECT_EQ(first->number, 1) << scene;
    }
}

TEST(CarryOver, TheSaveKeepsTheHubsChoices) {
    engine::World world;
    world.registerScene("Firstpage", [](engine::World& w) { w.create("save").add<leaf::save>(); });
    world.loadSceneNow("Firstpage");
    world.tick();
    leaf::save* s = leaf::save::GameManagerInstance(world);
    ASSERT_NE(s, nullptr);
    s->player_clothList0 = "cloth_red";
    s->petsnumber = 7;
    s->addattack = 30;
    world.loadSceneNow("Firstpage");
    world.tick();
    EXPECT_EQ(leaf::save::GameManagerInstance(world), s);
    EXPECT_EQ(s->player_clothList0, "cloth_red");
    EXPECT_EQ(s->petsnumber, 7);
    EXPECT_EQ(s->addattack, 30);
}

// Every world starts without a live instance, whatever another world did before it.
TEST(CarryOver, EachWorldHasItsOwnInstance) {
    auto live = [] {
        auto w = std::make_unique<engine::World>();
        w->create("save").add<leaf::save>();
        w->awakePending();
        return w;
    };
    auto a = live();
    auto b = live();
    EXPECT_NE(leaf::save::GameManagerInstance(*a), nullptr);
    EXPECT_NE(leaf::save::GameManagerInstance(*b), nullptr);
    EXPECT_NE(leaf::save::GameManagerInstance(*a), leaf::save::GameManagerInstance(*b));
    a.reset();
    engine::World fresh;
    EXPECT_EQ(leaf::save::GameManagerInstance(fresh), nullptr);
}

}  // namespace
}  // namespace leafroad_test
