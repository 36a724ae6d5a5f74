// The game speed on the real run scene: the same seed and the same presses give the same boss
// fight at X1 and at X5, only in fewer frames; and the speed chosen is kept for the next run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/input_script.h"
#include "content/script_player.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

struct FightOutcome {
    int bossHits = 0;  // strikes of the boss's weapon on the hero
    bool bossBeaten = false;
    bool heroDied = false;
    int32_t heroLevel = 0;
    int64_t heroHealth = 0;
    uint64_t steps = 0;  // steps of the rules until the fight ended
    int frames = 0;
};

// Takes the first talent, sets the speed slider at `fraction` of its width in the pause menu,
// then leaves every shop as soon as it shows, until the boss of level 9 falls or the hero does.
FightOutcome playToTheBossAt(uint64_t seed, float fraction) {
    RunSceneWorld scene;
    scene.world.setRandom(std::make_unique<engine::Random>(seed));
    scene.load();
    // The slider is laid out while the menu is closed too, so its point is known beforehand.
    scene.run().menu->setActive(true);
    const engine::CanvasRect r =
        engine::layoutOf(*scene.world.find("Canvas/menu/settings/speedSlider")).area;
    scene.run().menu->setActive(false);
    const std::string script =
        "1 click Canvas/tianfu/Talentbox/skill1\n"
        "1.5 click Canvas/menuButton\n"
        "+0.5 clickat " +
        std::to_string(r.x + r.w * fraction) + " " + std::to_string(r.y + r.h / 2) +
        "\n"
        "+0.5 click Canvas/menu/settings/continue\n";
    content::startScript(scene.world, content::parseInputScript(script, "speed.txt"));

    constexpr int kMostFrames = 60 * 60 * 30;
    FightOutcome out;
    engine::UiPointer pointer(scene.world);
    engine::World& w = scene.world;
    for (; out.frames < kMostFrames; ++out.frames) {
        w.tick();
        for (const std::string& line : w.log().captured())
            if (line == "Boss hurt to player") ++out.bossHits;
        w.log().clearCaptured();
        if (scene.shopShown()) pointer.click("Canvas/shoppage/leave");
        out.bossBeaten = w.find("BossBox(Clone)") != nullptr;
        out.heroDied = scene.hero().parameter.health <= 0;
        if (out.bossBeaten || out.heroDied) break;
    }
    out.heroLevel = scene.hero().parameter.lv;
    out.heroHealth = scene.hero().parameter.health;
    out.steps = w.time().frameCount;
    EXPECT_EQ(w.stepsPerFrame(), scene.run().Multiplier);
    return out;
}

TEST(GameSpeed, TheSameSeedAndPressesGiveTheSameBossFightAtX1AndX5) {
    for (uint64_t seed : {20240601u, 2u}) {
        SCOPED_TRACE(seed);
        const FightOutcome x1 = playToTheBossAt(seed, 0.02f);
        const FightOutcome x5 = playToTheBossAt(seed, 0.98f);
        ASSERT_LT(x1.frames, 60 * 60 * 30) << "the fight at X1 never ended";
        EXPECT_EQ(x1.heroLevel, 9) << "the boss of level 9 ends the fight";
        EXPECT_GT(x1.bossHits, 0);
        EXPECT_TRUE(x1.bossBeaten) << "a new run beats the first boss at X1";
        EXPECT_EQ(x5.bossHits, x1.bossHits);
        EXPECT_EQ(x5.bossBeaten, x1.bossBeaten);
        EXPECT_EQ(x5.heroDied, x1.heroDied);
        EXPECT_EQ(x5.heroLevel, x1.heroLevel);
        EXPECT_EQ(x5.heroHealth, x1.heroHealth);
        // Every step is a frame of X1; the end is seen at the end of a frame of up to five steps.
        EXPECT_NEAR(static_cast<double>(x5.steps), static_cast<double>(x1.steps), 4.0);
        // Before the slider is pressed both run at X1; the rest of the way takes a fifth the
        // frames.
        EXPECT_LT(x5.frames * 4, x1.frames);
    }
}

// The speed is a player setting: the next run starts at it before the menu is opened, and the
// menu shows it; a stored speed outside the slider's range plays as its nearest end.
TEST(GameSpeed, TheSpeedChosenInTheMenuIsKeptForTheNextRun) {
    RunSceneWorld scene;
    scene.load();
    engine::UiPointer pointer(scene.world);
    ASSERT_TRUE(pointer.click("Canvas/menuButton"));
    scene.world.tick();
    const engine::CanvasRect r =
        engine::layoutOf(*scene.world.find("Canvas/menu/settings/speedSlider")).area;
    ASSERT_TRUE(pointer.clickAt({r.x + r.w * 0.75f, r.y + r.h / 2}));
    scene.world.tick();
    ASSERT_EQ(scene.run().Multiplier, 4);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::game_speed), 4);

    struct Case {
        int32_t stored;  // what the store holds when the next run starts; -1 for nothing
        int32_t plays;
    };
    for (const Case& c : {Case{-1, 4}, Case{2, 2}, Case{9, 5}, Case{0, 1}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored >= 0) scene.store->setInt(leaf::prefkey::game_speed, c.stored);
        scene.load();
        EXPECT_EQ(scene.run().Multiplier, c.plays);
        EXPECT_EQ(scene.world.stepsPerFrame(), c.plays);
        ASSERT_TRUE(pointer.click("Canvas/menuButton"));
        scene.world.tick();
        EXPECT_EQ(
            scene.world.findComponent<engine::UiText>("Canvas/menu/settings/speedValue")->text,
            "X" + std::to_string(c.plays));
    }
}

}  // namespace
}  // namespace leafroad_test
