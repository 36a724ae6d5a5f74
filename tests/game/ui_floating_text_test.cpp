// Floating texts: the fade towards white by frames rather than seconds, and the removal after
// the lifetime in game time.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui/flontcontrol.h"
#include "game/ui/fontscontrolrgb.h"

#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// What a channel shows on screen, 0..255.
long shown(float channel) {
    return std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255);
}

class FadingText : public ::testing::Test {
protected:
    FadingText() {
        engine::GameObject& obj = world.create("hurt");
        text = &obj.add<engine::WorldText>();
        text->color = {0.2f, 0, 0.4f, 0.5f};
        obj.add<leaf::fontscontrolrgb>();
    }

    engine::World world;
    engine::WorldText* text;
};

TEST_F(FadingText, StepsTowardsWhiteEachFrame) {
    world.tick();
    EXPECT_FLOAT_EQ(text->color.r, 1);
    EXPECT_FLOAT_EQ(text->color.g, 0.005f);
    EXPECT_FLOAT_EQ(text->color.b, 0.405f);
    EXPECT_FLOAT_EQ(text->color.a, 1);
}

TEST_F(FadingText, ReachesWhiteWithin200FramesOfAnyLength) {
    // Long frames fade no faster: the step is per frame.
    for (int i = 0; i < 199; ++i) world.tick(i % 2 ? 1.0f / 60 : 0.5f);
    EXPECT_LT(shown(text->color.g), 255);
    world.tick();
    EXPECT_EQ(shown(text->color.g), 255);
    EXPECT_EQ(shown(text->color.b), 255);
}

struct LifeCase {
    const char* name;
    float destroytime;
    float timeScale;
    int ticks;
    bool alive;
};

// Names the case in test listings instead of dumping its bytes.

class SelfRemoval : public ::testing::TestWithParam<LifeCase> {};

TEST_P(SelfRemoval, RemovesItsObjectAfterItsLifetimeOfGameTime) {
    const LifeCase& c = GetParam();
    engine::World world;
    engine::GameObject& obj = world.create("flont");
    obj.add<leaf::flontcontrol>().destroytime = c.destroytime;
    engine::ObjectHandle h = obj.handle();
    world.setTimeScale(c.timeScale);
    for (int i = 0; i < c.ticks; ++i) world.tick();
    EXPECT_EQ(static_cast<bool>(h), c.alive) << c.name;
}

// 60 ticks a second; the removal is counted from the first frame.
INSTANTIATE_TEST_SUITE_P(
    Lifetimes, SelfRemoval,
    ::testing::Values(LifeCase{"a frame short of its half second", 0.5f, 1, 30, true},
                      LifeCase{"just past its half second", 0.5f, 1, 32, false},
                      LifeCase{"no lifetime", 0, 1, 1, false},
                      LifeCase{"paused game time", 0.5f, 0, 120, true}),
    leafroad_test::CaseName());

}  // namespace
}  // namespace leafroad_test
