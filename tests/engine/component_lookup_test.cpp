// Finding components by type: an object's answers are kept between lookups, so they must follow
// the components attached later; and the behaviours a world holds one of, asked for by type.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::test {
namespace {

struct Base : Behaviour {};
struct Derived : Base {};
struct Other : Behaviour {};

TEST(ComponentLookup, AnswersFollowTheComponentsAttachedSinceTheLastLookup) {
    World world;
    GameObject& o = world.create("o");
    // Asked for before any is there: nothing, and that answer must not stick.
    EXPECT_EQ(o.get<Base>(), nullptr);
    EXPECT_EQ(o.get<Derived>(), nullptr);
    Other& other = o.add<Other>();
    EXPECT_EQ(o.get<Base>(), nullptr);
    EXPECT_EQ(o.get<Other>(), &other);

    Derived& first = o.add<Derived>();
    EXPECT_EQ(o.get<Base>(), &first) << "a derived component answers for its base";
    EXPECT_EQ(o.get<Derived>(), &first);
    Base& plain = o.add<Base>();
    // An exact match comes before one found through a cast, as without the kept answers.
    EXPECT_EQ(o.get<Base>(), &plain);
    EXPECT_EQ(o.get<Derived>(), &first);
    EXPECT_EQ(o.get<Other>(), &other);
}

TEST(ComponentLookup, AWorldsHeldInstanceGoesWithItsObject) {
    World world, another;
    EXPECT_EQ(world.instance<Base>(), nullptr);
    GameObject& holder = world.create("holder");
    Base& held = holder.add<Base>();
    world.setInstance(held);
    EXPECT_EQ(world.instance<Base>(), &held);
    EXPECT_EQ(world.instance<Other>(), nullptr);
    EXPECT_EQ(another.instance<Base>(), nullptr) << "each world holds its own";
    world.destroy(holder);
    EXPECT_EQ(world.instance<Base>(), nullptr);
    world.tick();
    EXPECT_EQ(world.instance<Base>(), nullptr);
}

}  // namespace
}  // namespace engine::test
