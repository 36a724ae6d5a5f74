// A run played through the real title, hub and run scenes by pointer, settled, and played again
// from the history in a world of its own: the replay reaches the same level, kills and coins in
// the same steps, and the stored progress it was played from does not change.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/run/run_replay.h"
#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "content/scenes.h"
#include "game/data/pref_keys.h"
#include "game/data/run_history.h"
#include "game/run/run_recorder.h"
#include "tests/content/store_values.h"
#include "tests/helpers/pointer_run.h"

namespace leafroad_test {
namespace {

class RunReplay : public ::testing::Test, public PointerRun {
protected:
    // Plays `seconds` of the run, leaving each shop stop, as a player watching would.
    void play(int seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (scene.shopShown()) press(content::kShopLeavePath);
            scene.world.tick();
        }
    }

    void endRun() {
        if (scene.shopShown()) press(content::kShopLeavePath);
        ASSERT_GT(scene.hero().parameter.health, 0);
        endRunFromMenu();
    }

    // Plays run `id` again in a world of its own to its end; returns its record there.
    leaf::RunHistoryRecord replay(const leaf::RunHistoryRecord& original, int speed) {
        engine::World world;
        world.log().setCapture(true);
        content::registerScenes(world);
        content::RunReplay& r =
            content::startReplay(world, original, leaf::storedRunSave(*scene.store, original.id));
        r.setSpeed(speed);
        world.loadSceneNow(content::kHubScene);
        for (uint64_t i = 0; i < original.steps + 600 && !r.done(); ++i) world.tick();
        EXPECT_TRUE(r.done());
        EXPECT_EQ(r.played(), original.steps);
        // The replay's own recorder, in the replay's own store, saw the run played again.
        const leaf::RunRecorder* recorder = leaf::runRecorder(world);
        EXPECT_NE(recorder, nullptr);
        if (!recorder) return {};
        leaf::RunHistoryRecord again = recorder->record;
        if (!recorder->finished()) again.steps = r.played();
        return again;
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
};

TEST_F(RunReplay, ASettledRunPlaysAgainToTheSameEndAndChangesNoProgress) {
    scene.store->setInt(leaf::prefkey::tianfuLv(1), 2);
    startRun();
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
    startRun();
    press(content::kFirstOfferPath);
    play(60);
    // To the title and back into the run the hub offers to continue.
    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    press(content::kStartButtonPath);
    press(content::kContinuePath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    play(20);
    // Left for the title: a run recorded as closed replays to where it was left.
    scene.world.loadSceneNow(content::kTitleScene);
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*scene.store);
    ASSERT_EQ(runs.size(), 2u);
    const leaf::RunHistoryRecord& continued = runs[0];
    ASSERT_TRUE(continued.continued);
    ASSERT_GT(continued.level, 1);
    expectSameRun(continued, replay(continued, 3));
}

}  // namespace
}  // namespace leafroad_test
