// Showing a batch's results when the chest's clip ends, the page's cards and panels, closing
// the results, and the two small display behaviours of the battle scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/loot/boxfontscontorl.h"
#include "game/loot/destroytext.h"
#include "game/loot/quality.h"
#include "game/loot/quality_line.h"
#include "tests/game/loot_chest_fixture.h"

namespace leafroad_test {
namespace {

// Reads the text of a panel's named child. The results of findChild and get are used unchecked, so
// the child has to exist and carry a UiText.
std::string field(engine::ObjectHandle panel, const char* name) {
    return panel->findChild(name)->get<engine::UiText>()->text;
}

TEST(ShowOpenResult, TheClipsEndShowsTheResultsEvenWhilePaused) {
    ChestWorld w;
    w.give(12);
    w.tick();
    // Set before the chests are opened, so the whole opening runs with game time standing still.
    // Five ticks alone must not bring the results up; playing the clip to its end must.
    w.world.setTimeScale(0);  // the shop holds the run
    w.chests->openbox();
    w.tick(5);
    EXPECT_FALSE(w.shown(w.chests->openresult));
    w.playOpening();
    EXPECT_TRUE(w.shown(w.chests->openresult));
    EXPECT_FALSE(w.panel->activeSelf());
    for (engine::ObjectHandle h : {w.chests->openButton, w.chests->openMoreButton,
                                   w.chests->opencloseButton, w.chests->Buttons.front()})
        EXPECT_TRUE(w.shown(h)) << h->name();
    // openbox takes ten of the twelve chests, so two are still held.
    EXPECT_EQ(w.held(), 2);
}

struct CardCase {
    int32_t chests;
    int cards;
};

TEST(ShowOpenResult, ThePageShowsUpToTenCardsOfTheBatch) {
    // The last two rows overflow the page: 12 and 100 results still fill ten cards, while one
    // chest fills one.
    constexpr CardCase kCards[] = {{1, 1}, {10, 10}, {12, 10}, {100, 10}};
    for (const CardCase& c : kCards) {
        SCOPED_TRACE(std::to_string(c.chests) + " chests");
        // A new world for each row, since chests and listed results from the row before would
        // otherwise add to this one's counts.
        ChestWorld w;
        w.give(c.chests);
        w.chests->openmorebox();
        // Called directly instead of through the clip, because this test is about what the page
        // shows and not when.
        w.chests->ShowOpenResult();
        EXPECT_EQ(w.shownCards(w.chests->weapons), c.cards);
        const leaf::Weaponsinfo& first = w.chests->weapitem[0];
        engine::GameObject& card = *w.chests->weapons[0].get();
        EXPECT_EQ(card.findChild("weapon")->get<engine::UiImage>()->sprite, first.icon);
        EXPECT_EQ(card.getInChildren<engine::ParticleEffect>()->startColor, first.color);
        EXPECT_TRUE(w.shown(w.chests->windsshowinfo[0])) << "the first card's panel is up";
        // The stat lines without the stored quality line, which the quality label names.
        EXPECT_EQ(field(w.chests->windsshowinfo[0], "shuxin"),
                  leaf::splitQualityLine(first.iteminfos).lines);
        EXPECT_EQ(field(w.chests->windsshowinfo[0], "quality"),
                  leaf::qualityLabel(leaf::splitQualityLine(first.iteminfos).quality));
        // One result colour is used twice on a card, for its own image here and for the particle
        // effect below it.
        EXPECT_EQ(card.get<engine::UiImage>()->color, first.color);
        EXPECT_EQ(field(w.chests->windsshowinfo[0], "name(text)"), first.itemName);
        EXPECT_EQ(field(w.chests->windsshowinfo[0], "info"), first.iteminfo);
        EXPECT_EQ(w.pages->page, 1);
    }
}

// The page's cards belong to the batch just opened, even with earlier results still listed,
// and a card left from a larger batch goes.
TEST(ShowOpenResult, ASecondBatchBeforeClosingShowsItsOwnCards) {
    ChestWorld w;
    // Ten results come first, so the second batch starts at index 10 of the run's list while its
    // own weapitem starts again at 0.
    w.give(10);
    w.chests->openbox();
    w.chests->ShowOpenResult();
    w.give(3);
    // Scripted before openbox so that the rolls are waiting when the second batch's first piece is
    // made.
    w.world.random().script({0, 0, 0, 0, 0, 0});  // a white piece of row 0 first
    w.chests->openbox();
    w.chests->ShowOpenResult();
    // The list counts both batches, 10 + 3 = 13, while the page counts the latest one: three
    // cards, with the seven left from the first batch hidden.
    EXPECT_EQ(w.run->weaponsNumber, 13);
    EXPECT_EQ(w.shownCards(w.chests->weapons), 3);
    EXPECT_EQ(w.chests->weapitem[0], w.listed()[10]);
    EXPECT_EQ(field(w.chests->windsshowinfo[0], "shuxin"),
              leaf::splitQualityLine(w.listed()[10].iteminfos).lines);
}

TEST(CloseOpenResult, StartsANewListAndBringsTheChestBack) {
    ChestWorld w;
    w.give(12);
    w.chests->openbox();
    w.playOpening();
    w.chests->CloseOpenResult();
    // Closing resets the count of listed results but leaves the unopened chests alone, which the
    // second opening below relies on.
    EXPECT_EQ(w.run->weaponsNumber, 0);
    EXPECT_EQ(w.shownCards(w.chests->weapons), 0);
    EXPECT_FALSE(w.shown(w.chests->windsshowinfo[0]));
    EXPECT_FALSE(w.shown(w.chests->openresult));
    EXPECT_TRUE(w.panel->activeSelf());
    EXPECT_TRUE(w.shown(w.chests->openButton));
    EXPECT_TRUE(w.shown(w.chests->Buttons.front()));

    w.tick();
    w.chests->openbox();  // the two chests left
    // Two, not twelve: the ten results of the first opening left the list when it was closed.
    EXPECT_EQ(w.run->weaponsNumber, 2);
}

TEST(OpenBoxPage, ShowsTheOpenAndCloseButtons) {
    ChestWorld w;
    // Both buttons are hidden first, so that finding them shown proves openboxpage did it.
    w.chests->openButton->setActive(false);
    w.chests->opencloseButton->setActive(false);
    w.chests->openboxpage();
    EXPECT_TRUE(w.shown(w.chests->openButton));
    EXPECT_TRUE(w.shown(w.chests->opencloseButton));
}

TEST(Boxfontscontorl, RisesAFixedStepAFrameAndGoes) {
    ChestWorld w;
    engine::GameObject& text = w.world.create("boxfonts");
    text.add<leaf::boxfontscontorl>().destroytime = 0.5f;
    // Ten frames rise 0.05, which is 0.005 a frame. The next ten frames last three times as long
    // and still add 0.05, so the rise depends on the frame count and not on the seconds.
    w.tick(10, 0.01f);
    EXPECT_NEAR(text.transform.localPosition.y, 0.05f, 1e-5f);
    w.tick(10, 0.03f);
    EXPECT_NEAR(text.transform.localPosition.y, 0.10f, 1e-5f);
    // Taken while the object still exists. The reference `text` must not be used after the last
    // ticks, but the handle can be tested and turns false once the object is gone.
    const engine::ObjectHandle h = text.handle();
    // The first twenty frames used 0.1 + 0.3 = 0.4 seconds of the 0.5 allowed; these add another
    // 0.4 and pass the limit.
    w.tick(20, 0.02f);
    EXPECT_FALSE(h);
}

TEST(Destroytext, TheBannerHandsOverToTheLevelLabel) {
    ChestWorld w;
    engine::GameObject& level = w.world.create("lv");
    level.add<engine::UiText>();
    level.setActive(false);
    engine::GameObject& banner = w.world.create("begingame");
    banner.add<leaf::destroytext>().lv = level.ref<engine::UiText>();
    // The method is reached by its name in a string, so renaming it would still compile and would
    // show up here.
    EXPECT_TRUE(banner.sendMessage("destroyBegintext"));
    EXPECT_TRUE(level.activeSelf());
    EXPECT_FALSE(banner.activeSelf());
}

}  // namespace
}  // namespace leafroad_test
