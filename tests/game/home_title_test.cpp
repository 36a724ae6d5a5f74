// The title page: the skin bonuses it clears, the hero it keeps off screen and the start button.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/data/save.h"
#include "game/home/startgame.h"

namespace leafroad_test {
namespace {

// Puts a save with bonuses already set under a new title page, whose first tick runs in the
// constructor, so the test bodies start from what the page has done to them. The last test follows
// that same save object into the next scene.
class Title : public ::testing::Test {
protected:
    Title() {
        world.registerScene("Firstpage", [](engine::World& w) { w.create("hub"); });
        carried = &world.create("save").add<leaf::save>();
        carried->addattack = 30;
        carried->adddef = 20;
        carried->addref = 10;
        carried->addhealth = 500;
        carried->petsnumber = 4;
        // Not zero, so that the reset by StartGame shows.
        carried->number = 1;
        title = &world.create("Canvas").add<leaf::startgame>();
        world.tick();
    }

    engine::World world;
    leaf::save* carried = nullptr;
    leaf::startgame* title = nullptr;
};

TEST_F(Title, ShowingTheTitleClearsAllButTheSkinsHealthBonus) {
    EXPECT_EQ(carried->addattack, 0);
    EXPECT_EQ(carried->adddef, 0);
    EXPECT_EQ(carried->addref, 0);
    EXPECT_EQ(carried->addhealth, 500);
    EXPECT_EQ(carried->petsnumber, 4);
}

TEST_F(Title, AHeroLeftStandingIsHidden) {
    // Created after the page's first tick, so the hiding has to work on later frames too.
    engine::GameObject& hero = world.create("3");
    world.tick();
    EXPECT_FALSE(hero.activeSelf());
}

TEST_F(Title, StartingLeadsIntoTheHubAsANewRun) {
    title->StartGame();
    EXPECT_EQ(carried->number, 0);
    EXPECT_EQ(carried->startgame, 1);
    world.tick();
    EXPECT_EQ(world.sceneName(), "Firstpage");
    EXPECT_EQ(leaf::save::GameManagerInstance(world), carried);
}

}  // namespace
}  // namespace leafroad_test
