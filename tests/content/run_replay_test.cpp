// A run played through the real title, hub and run scenes by pointer, settled, and played again
// from the history in a world of its own: the replay reaches the same level, kills and coins in
// the same steps, and the stored progress it was played from does not change; a continued run,
// reached as a player reaches it after closing the game, replays from its run save; and the
// replay's bar covers nothing of the run.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/run_replay.h"
#include "content/home/title_scene.h"
#include "content/run/settings_panel.h"
#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "content/scenes.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_catalogue.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "game/data/pref_keys.h"
#include "game/data/run_history.h"
#include "game/run/run_recorder.h"
#include "tests/content/run_scene_world.h"
#include "tests/content/store_values.h"
#include "tests/content/ui_rects.h"

namespace leafroad_test {
namespace {

// A replay in a world of its own, begun from the hub as --replay begins it.
struct Replaying {
    Replaying(const leaf::RunHistoryRecord& record, const std::string& runSave) {
        world.log().setCapture(true);
        content::registerScenes(world);
        replay = &content::startReplay(world, record, runSave);
        world.loadSceneNow(content::kHubScene);
    }

    engine::World world;
    content::RunReplay* replay = nullptr;
};

class RunReplay : public ::testing::Test {
protected:
    void press(const std::string& path) {
        ASSERT_TRUE(engine::UiPointer(game->world).click(path)) << path;
        game->world.tick();
        game->world.tick();
    }

    // Plays `seconds` of the run, leaving each shop stop, as a player watching would.
    void play(int seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (game->shopShown()) press(content::kShopLeavePath);
            game->world.tick();
        }
    }

    // The title as the game opens on it, its start button and then the hub's `runButton`.
    void enterRun(const char* runButton) {
        game->world.loadSceneNow(content::kTitleScene);
        game->world.tick();
        press(content::kStartButtonPath);
        press(runButton);
        ASSERT_EQ(game->world.sceneName(), content::kRunScene);
    }

    // The window closed mid-run, as the game ends then (the run recorded as left, the store
    // flushed), and the game opened again on the same store.
    void closeAndReopen() {
        if (leaf::RunRecorder* recorder = leaf::runRecorder(game->world)) recorder->close();
        game->world.flushStore();
        reopened = std::make_unique<RunSceneWorld>(nullptr, 20240602);
        reopened->world.setStore(scene.store);
        game = reopened.get();
    }

    void endRun() {
        if (game->shopShown()) press(content::kShopLeavePath);
        ASSERT_GT(game->hero().parameter.health, 0);
        press("Canvas/menuButton");
        press(content::kEndRunPath);
        press(content::kEndConfirmPath);
    }

    // Plays run `original` again in a world of its own to its end; returns its record there.
    leaf::RunHistoryRecord replay(const leaf::RunHistoryRecord& original, int speed) {
        Replaying again(original, leaf::storedRunSave(*scene.store, original.id));
        again.replay->setSpeed(speed);
        for (uint64_t i = 0; i < original.steps + 600 && !again.replay->done(); ++i)
            again.world.tick();
        EXPECT_TRUE(again.replay->done());
        EXPECT_EQ(again.replay->played(), original.steps);
        // The replay's own recorder, in the replay's own store, saw the run played again.
        const leaf::RunRecorder* recorder = leaf::runRecorder(again.world);
        EXPECT_NE(recorder, nullptr);
        if (!recorder) return {};
        leaf::RunHistoryRecord record = recorder->record;
        if (!recorder->finished()) record.steps = again.replay->played();
        return record;
    }

    void expectSameRun(const leaf::RunHistoryRecord& a, const leaf::RunHistoryRecord& b) {
        EXPECT_EQ(b.level, a.level);
        EXPECT_EQ(b.kills, a.kills);
        EXPECT_EQ(b.coins, a.coins);
        EXPECT_EQ(b.leaves, a.leaves);
        EXPECT_EQ(b.steps, a.steps);
        if (a.ending != leaf::RunEnding::Closed) {
            EXPECT_EQ(b.ending, a.ending);
        }
        EXPECT_EQ(b.presses, a.presses);
        EXPECT_EQ(b.talent, a.talent);
    }

    RunSceneWorld scene;
    std::unique_ptr<RunSceneWorld> reopened;
    RunSceneWorld* game = &scene;  // the game being played: the first, or the reopened one
};

TEST_F(RunReplay, ASettledRunPlaysAgainToTheSameEndAndChangesNoProgress) {
    scene.store->setInt(leaf::prefkey::tianfuLv(1), 2);
    enterRun(content::kNewRunPath);
    press(content::kFirstOfferPath);
    play(90);
    endRun();
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*scene.store);
    ASSERT_EQ(runs.size(), 1u);
    const leaf::RunHistoryRecord& original = runs[0];
    ASSERT_GT(original.kills, 10) << "a run that fought";
    ASSERT_GT(original.level, 1);

    const auto before = valuesOf(*scene.store);
    for (int speed : {1, 5}) {
        SCOPED_TRACE("X" + std::to_string(speed));
        expectSameRun(original, replay(original, speed));
    }
    EXPECT_EQ(valuesOf(*scene.store), before);
}

TEST_F(RunReplay, AContinuedRunPlaysAgainFromItsRunSave) {
    enterRun(content::kNewRunPath);
    press(content::kFirstOfferPath);
    play(60);
    // Closed mid-run and continued from the hub of the game opened again.
    closeAndReopen();
    enterRun(content::kContinuePath);
    play(20);
    // Closed again: a run recorded as closed replays to where it was left.
    closeAndReopen();
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*scene.store);
    ASSERT_EQ(runs.size(), 2u);
    const leaf::RunHistoryRecord& continued = runs[0];
    ASSERT_TRUE(continued.continued);
    ASSERT_GT(continued.level, 1);
    expectSameRun(continued, replay(continued, 3));
}

// The replay's bar lies where nothing of the run is: over no picture, text or button of the fight
// and over no button of a page the run opens, each page shown with all it can show; and its
// pictures are ones the game has.
TEST_F(RunReplay, ItsBarCoversNothingOfTheRun) {
    enterRun(content::kNewRunPath);
    press(content::kFirstOfferPath);
    play(20);
    endRun();
    Replaying again(leaf::storedRuns(*scene.store).at(0), "");
    engine::World& world = again.world;
    for (int i = 0; i < 600 && !world.find(content::kReplayBarPath); ++i) world.tick();
    const engine::GameObject* bar = world.find(content::kReplayBarPath);
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 5 * 60; ++i) world.tick();  // into the fight
    ASSERT_FALSE(again.replay->done());

    engine::SpriteCatalogue sprites;
    const std::vector<std::string> errors = sprites.load(world.resources().root());
    ASSERT_TRUE(errors.empty()) << errors.front();
    std::vector<engine::UiNode> parts;
    for (const engine::UiNode& n : engine::layoutUi(world)) {
        if (n.object == bar || !isWithin(*n.object, *bar)) continue;
        if (const auto* image = n.object->get<engine::UiImage>(); image && !image->sprite.empty()) {
            EXPECT_TRUE(sprites.has(image->sprite)) << pathOf(*n.object) << ": " << image->sprite;
        }
        if (n.area.w > 0 && n.area.h > 0) parts.push_back(n);
    }
    for (const char* button :
         {content::kReplaySpeedPath, content::kReplayPausePath, content::kReplayQuitPath})
        EXPECT_NE(world.find(button), nullptr) << button;
    const auto expectApart = [&](const engine::UiNode& n, const std::string& shown) {
        for (const engine::UiNode& part : parts)
            EXPECT_EQ(shared(part.area, n.area), 0)
                << pathOf(*part.object) << " lies over " << pathOf(*n.object) << shown;
    };
    const auto wholeCanvas = [](const engine::UiNode& n) {
        return n.area.w >= engine::Canvas::kWidth && n.area.h >= engine::Canvas::kHeight;
    };

    for (const engine::UiNode& n : engine::layoutUi(world)) {
        if (isWithin(*n.object, *bar) || wholeCanvas(n)) continue;
        const auto* text = n.object->get<engine::UiText>();
        if (n.object->get<engine::UiImage>() || engine::takesPointer(*n.object) ||
            (text && !text->text.empty()))
            expectApart(n, " in the fight");
    }

    std::vector<engine::GameObject*> ui;
    world.forEachObject([&](engine::GameObject& o) {
        if (engine::inUiTree(o) && !isWithin(o, *bar)) ui.push_back(&o);
    });
    std::vector<bool> built;
    for (engine::GameObject* o : ui) built.push_back(o->activeSelf());
    for (engine::GameObject* page : ui) {
        if (!blocks(*page)) continue;
        for (engine::GameObject* o : ui)
            if (isWithin(*o, *page)) o->setActive(true);
        for (engine::GameObject* o = page->parent(); o; o = o->parent()) o->setActive(true);
        for (const engine::UiNode& n : engine::layoutUi(world))
            if (isWithin(*n.object, *page) && !wholeCanvas(n) && engine::takesPointer(*n.object))
                expectApart(n, " with " + pathOf(*page) + " open");
        for (size_t i = 0; i < ui.size(); ++i) ui[i]->setActive(built[i]);
    }
}

}  // namespace
}  // namespace leafroad_test
