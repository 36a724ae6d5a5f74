// The speed and volume sliders: what each writes into the run controller or the music, and what
// its label shows, for settings with and without a fraction.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/run/gamecontrol.h"
#include "game/ui/multilayernumber.h"
#include "game/ui/musiccontrol.h"
#include "tests/helpers/small_world.h"

namespace leafroad_test {
namespace {

struct SliderCase {
    float setting;
    float written;  // the speed factor or the volume
    const char* shown;
};

// A run controller that only holds its fields, the music, and one slider with its label.
class Sliders : public ::testing::Test {
protected:
    Sliders() {
        run = &addRunControl(world, Hold::Still);
        music = &world.create("music").add<engine::AudioSource>();
    }

    template <class Control>
    Control& slider(float min, float max) {
        engine::GameObject& obj = world.create("slider");
        auto& s = obj.add<engine::UiSlider>();
        s.minValue = min;
        s.maxValue = max;
        auto& control = obj.add<Control>();
        control.mulSlider = obj.ref<engine::UiSlider>();
        control.beishu =
            world.create("beishu", &obj).add<engine::UiText>().gameObject().ref<engine::UiText>();
        return control;
    }

    engine::World world;
    leaf::gamecontrol* run;
    engine::AudioSource* music;
};

TEST_F(Sliders, SpeedIsTheSettingCutToAWholeNumber) {
    auto& speed = slider<leaf::multilayernumber>(1, 5);
    for (SliderCase c : {SliderCase{2.7f, 2, "X2"}, SliderCase{1, 1, "X1"},
                         SliderCase{4.99f, 4, "X4"}, SliderCase{5, 5, "X5"}}) {
        speed.mulSlider->value = c.setting;
        world.tick();
        EXPECT_EQ(run->Multiplier, static_cast<int32_t>(c.written)) << c.setting;
        EXPECT_EQ(world.stepsPerFrame(), static_cast<int>(c.written)) << "as many steps a frame";
        EXPECT_FLOAT_EQ(run->stepFactor(), 1) << "each step at the speed of X1";
        EXPECT_EQ(speed.beishu->text, c.shown) << c.setting;
    }
}

TEST_F(Sliders, VolumeIsTheSettingInHundredths) {
    auto& volume = slider<leaf::musiccontrol>(0, 100);
    for (SliderCase c : {SliderCase{35, 0.35f, "35"}, SliderCase{0, 0, "0"},
                         SliderCase{100, 1, "100"}, SliderCase{35.6f, 0.356f, "35"}}) {
        volume.mulSlider->value = c.setting;
        world.tick();
        EXPECT_FLOAT_EQ(music->volume, c.written) << c.setting;
        EXPECT_EQ(volume.beishu->text, c.shown) << c.setting;
    }
}

TEST_F(Sliders, TheSpeedFactorLeavesTheTimeScaleAlone) {
    auto& speed = slider<leaf::multilayernumber>(1, 5);
    world.setTimeScale(0);  // the menu is open
    speed.mulSlider->value = 3;
    world.tick();
    EXPECT_EQ(run->Multiplier, 3);
    EXPECT_EQ(world.time().timeScale, 0);
}

}  // namespace
}  // namespace leafroad_test
