// The real run scene's pause menu, used as a player uses it: the corner button pauses and opens
// it, the sliders set the speed factor and the music volume, and continue closes it. The music
// object loops the run theme from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/run/run_scene.h"
#include "content/scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "game/run/gamecontrol.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

const std::string kPanel = "Canvas/menu/settings/";

class SettingsMenu : public ::testing::Test, public RunSceneWorld {
protected:
    void SetUp() override {
        load();
        run = world.findComponent<leaf::gamecontrol>("Main Camera");
        ASSERT_NE(run, nullptr);
    }

    // Presses the slider at a fraction of its width, as a finger would.
    void pressSlider(const std::string& name, float fraction) {
        engine::GameObject* slider = world.find(kPanel + name);
        ASSERT_NE(slider, nullptr) << name;
        engine::CanvasRect r = engine::layoutOf(*slider).area;
        pointer.clickAt({r.x + r.w * fraction, r.y + r.h / 2});
        world.tick();
    }

    std::string text(const std::string& name) {
        auto* t = world.findComponent<engine::UiText>(kPanel + name);
        return t ? t->text : "(no label " + name + ")";
    }

    engine::UiPointer pointer{world};
    leaf::gamecontrol* run = nullptr;
};

TEST_F(SettingsMenu, TheMusicLoopsTheRunThemeFromTheStart) {
    auto* music = world.findComponent<engine::AudioSource>("music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip, "audio/run_theme");
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->playing());
}

TEST_F(SettingsMenu, OpensSetsTheSpeedAndVolumeAndContinues) {
    ASSERT_TRUE(pointer.click("Canvas/menuButton"));
    world.tick();
    EXPECT_EQ(world.time().timeScale, 0);
    ASSERT_NE(world.find("Canvas/menu"), nullptr);
    EXPECT_EQ(text("speedValue"), "X1");
    auto* music = world.findComponent<engine::AudioSource>("music");
    EXPECT_EQ(text("volumeValue"), std::to_string(std::lround(music->volume * 100)))
        << "the slider starts where the music is";

    pressSlider("speedSlider", 0.75f);  // 1 + 3/4 of 4 steps
    EXPECT_EQ(run->Multiplier, 4);
    EXPECT_EQ(text("speedValue"), "X4");
    pressSlider("volumeSlider", 0.35f);
    EXPECT_FLOAT_EQ(music->volume, 0.35f);
    EXPECT_EQ(text("volumeValue"), "35");

    ASSERT_TRUE(pointer.click(kPanel + "continue"));
    world.tick();
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(world.find("Canvas/menu"), nullptr) << "hidden";
    EXPECT_EQ(run->Multiplier, 4) << "the speed stays as set";
}

}  // namespace
}  // namespace leafroad_test
