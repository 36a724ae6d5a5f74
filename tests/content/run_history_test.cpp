// The runs played, remembered through the real scenes: a run settled from the menu or by the
// hero's death is stored once, in the settlement's commit, with what it started from and every
// click; a run left open is stored as closed; the store keeps the last runs and the best ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/title_scene.h"
#include "content/run/settings_panel.h"
#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "engine/json/data_error.h"
#include "engine/ui/pointer.h"
#include "game/data/data_assets.h"
#include "game/data/pref_keys.h"
#include "game/data/run_history.h"
#include "game/data/run_talents.h"
#include "game/run/run_recorder.h"
#include "game/skills/rooltianfu.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

class RunHistory : public ::testing::Test {
protected:
    void press(const std::string& path) {
        ASSERT_TRUE(pointer.click(path)) << path;
        scene.world.tick();
        scene.world.tick();
    }

    void startRun() {
        scene.world.loadSceneNow(content::kTitleScene);
        scene.world.tick();
        press(content::kStartButtonPath);
        press(content::kNewRunPath);
        ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    }

    RunSceneWorld scene;
    engine::UiPointer pointer{scene.world};
};

TEST_F(RunHistory, ARunEndedFromTheMenuIsStoredOnceWithItsStartAndItsClicks) {
    scene.store->setInt(leaf::prefkey::tianfuLv(1), 3);
    scene.store->setInt(leaf::prefkey::trouble, 2);
    scene.store->setFloat(leaf::prefkey::attackPush(4), 12.5f);
    startRun();
    press(content::kFirstOfferPath);
    scene.run().LvNumber = 45;
    press("Canvas/menuButton");
    press(content::kEndRunPath);
    const int commitsBefore = scene.store->commits();
    press(content::kEndConfirmPath);
    EXPECT_EQ(scene.store->commits(), commitsBefore + 1) << "the run lands with its leaves";

    // The hero's death after the end button settles nothing more, and records nothing more.
    scene.hero().parameter.health = 0;
    scene.world.setTimeScale(1);
    for (int i = 0; i < 30; ++i) scene.world.tick();

    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*scene.store);
    ASSERT_EQ(runs.size(), 1u);
    const leaf::RunHistoryRecord& r = runs[0];
    EXPECT_EQ(r.version, leaf::kRunHistoryVersion);
    EXPECT_EQ(r.difficulty, 2);
    EXPECT_FALSE(r.talent.empty());
    EXPECT_EQ(r.ending, leaf::RunEnding::EndButton);
    EXPECT_EQ(r.leaves, scene.store->getInt(leaf::prefkey::gold_leaf));
    EXPECT_GT(r.leaves, 0);
    EXPECT_EQ(r.kills, scene.run().kills);
    EXPECT_EQ(r.seed, 20240601u);
    EXPECT_FALSE(r.continued);
    EXPECT_EQ(r.presses.size(), 4u) << "the talent, the menu, the end button and its yes";
    EXPECT_TRUE(std::is_sorted(r.presses.begin(), r.presses.end(),
                               [](const auto& a, const auto& b) { return a.step < b.step; }));
    EXPECT_GE(r.steps, r.presses.back().step);
    auto stored = [&](std::string_view key) {
        return std::find_if(r.stored.begin(), r.stored.end(),
                            [&](const leaf::StoredValue& v) { return v.key == key; });
    };
    ASSERT_NE(stored(leaf::prefkey::tianfuLv(1)), r.stored.end());
    EXPECT_EQ(stored(leaf::prefkey::tianfuLv(1))->i, 3);
    ASSERT_NE(stored(leaf::prefkey::attackPush(4)), r.stored.end());
    EXPECT_EQ(stored(leaf::prefkey::attackPush(4))->f, 12.5f);
    EXPECT_EQ(stored(leaf::prefkey::gold_leaf), r.stored.end()) << "no leaves before the run";
    EXPECT_FALSE(scene.store->hasKey(leaf::kHistoryOpenKey));
}

// Each run talent is remembered by a name of its own, the one the hub's page of runs turns into
// the talent's name; the one that sets no flag of the run too.
TEST_F(RunHistory, EveryRunTalentIsRememberedByItsOwnName) {
    for (int32_t talent = 1; talent <= leaf::kRunTalentCount; ++talent) {
        SCOPED_TRACE("talent " + std::to_string(talent));
        startRun();
        auto* draw = scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
        ASSERT_NE(draw, nullptr);
        draw->arrays[0] = talent;
        press(content::kFirstOfferPath);
        press("Canvas/menuButton");
        press(content::kEndRunPath);
        press(content::kEndConfirmPath);
        const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*scene.store);
        ASSERT_EQ(runs.size(), static_cast<size_t>(talent));
        EXPECT_EQ(runs[0].talent, leaf::kRunTalentNames[talent - 1]);
    }
}

TEST_F(RunHistory, ARunLeftForTheTitleIsStoredAsClosedAndContinuingStartsAnother) {
    startRun();
    press(content::kFirstOfferPath);
    EXPECT_TRUE(scene.store->hasKey(leaf::kHistoryOpenKey)) << "kept while it is played";
    // Leaving the first shop saves the run, which the hub then offers to continue.
    ASSERT_TRUE(scene.playToShop(4, 120));
    press(content::kShopLeavePath);
    scene.world.loadSceneNow(content::kTitleScene);
    scene.world.tick();
    std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*scene.store);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].ending, leaf::RunEnding::Closed);
    EXPECT_EQ(runs[0].presses.size(), 2u);

    press(content::kStartButtonPath);
    press(content::kContinuePath);
    ASSERT_EQ(scene.world.sceneName(), content::kRunScene);
    scene.world.loadSceneNow(content::kTitleScene);
    runs = leaf::storedRuns(*scene.store);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].continued);
    EXPECT_EQ(leaf::storedRunSave(*scene.store, runs[0].id),
              scene.store->getString(leaf::prefkey::PlayData));
    EXPECT_FALSE(leaf::storedRunSave(*scene.store, runs[0].id).empty());
    EXPECT_TRUE(leaf::storedRunSave(*scene.store, runs[1].id).empty());
}

TEST(RunHistoryStore, ARunLeftOpenByAKillIsStoredAsClosedAtTheNextStart) {
    engine::MemoryStore store;
    leaf::RunHistoryRecord open;
    open.presses = {{5, 10, 20}};
    store.setString(leaf::kHistoryOpenKey, leaf::runRecordText(open));
    leaf::recordLeftOpenRun(store);
    leaf::recordLeftOpenRun(store);
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(store);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].ending, leaf::RunEnding::Closed);
    EXPECT_EQ(runs[0].presses, open.presses);
    EXPECT_FALSE(store.hasKey(leaf::kHistoryOpenKey));
}

TEST(RunHistoryStore, TwoHundredRunsKeepTheLastFiftyAndTheTenBest) {
    engine::MemoryStore store;
    // Levels that rise and fall, so the best are spread through the runs; run 37 and run 150
    // reach the highest level.
    auto levelOf = [](int n) { return n == 37 || n == 150 ? 500 : (n * 37) % 101; };
    for (int n = 1; n <= 200; ++n) {
        leaf::RunHistoryRecord r;
        r.level = levelOf(n);
        EXPECT_EQ(leaf::addRun(store, r), n);
    }
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(store);
    std::vector<int64_t> ids;
    for (const auto& r : runs) ids.push_back(r.id);
    for (int n = 151; n <= 200; ++n)
        EXPECT_NE(std::find(ids.begin(), ids.end(), n), ids.end()) << "recent run " << n;
    // The ten best of all 200, the earlier of equal levels first.
    std::vector<int> all(200);
    for (int n = 1; n <= 200; ++n) all[n - 1] = n;
    std::stable_sort(all.begin(), all.end(), [&](int a, int b) { return levelOf(a) > levelOf(b); });
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(std::find(ids.begin(), ids.end(), all[i]), ids.end()) << "best run " << all[i];
    EXPECT_LE(runs.size(), leaf::kKeptRecent + leaf::kKeptBest);
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend())) << "newest first";
}

struct DamagedRecord {
    const char* field;  // replaced in a whole record's text, with its value
    const char* by;
    const char* names;  // what the message must name
};

TEST(RunHistoryStore, ADamagedRecordIsRefusedWithItsFieldAndKeptAside) {
    leaf::RunHistoryRecord whole;
    whole.presses = {{3, 1, 2}};
    whole.stored = {{"skin", 0, 2, 0, ""}};
    const std::string text = leaf::runRecordText(whole);
    const DamagedRecord cases[] = {
        {"\"version\":1", "\"version\":2", "/version"},
        {"\"level\":0", "\"level\":\"ten\"", "/level"},
        {"\"step\":3", "\"step\":-1", "/presses/0/step"},
        {"\"ending\":0", "\"ending\":7", "/ending"},
        {"\"key\":\"skin\"", "\"key\":5", "/stored/0/key"},
        {"\"kills\":0,", "", "kills"},
        {"}", "", "history/1"},
    };
    for (const DamagedRecord& c : cases) {
        std::string damaged = text;
        const size_t at = c.field == std::string("}") ? damaged.rfind('}') : damaged.find(c.field);
        ASSERT_NE(at, std::string::npos) << c.field;
        damaged.replace(at, std::string(c.field).size(), c.by);
        SCOPED_TRACE(damaged);
        try {
            leaf::readRunRecord(damaged, "history/1");
            ADD_FAILURE() << "read";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        engine::MemoryStore store;
        store.setString("history/1", damaged);
        store.setInt(leaf::kHistoryNextKey, 2);
        EXPECT_TRUE(leaf::storedRuns(store).empty());
        ASSERT_EQ(store.keptAside().size(), 1u);
        EXPECT_EQ(store.keptAside()[0].key, "history/1");
    }
}

}  // namespace
}  // namespace leafroad_test
