// The runs played, remembered through the real scenes: a run settled from the menu or by the
// hero's death is stored once, in the settlement's commit, with what it started from and every
// click; a run left open is stored as closed; the store keeps the last runs and the best ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "engine/json/data_error.h"
#include "game/data/data_assets.h"
#include "game/data/open_run.h"
#include "game/data/pref_keys.h"
#include "game/data/run_history.h"
#include "game/data/run_talents.h"
#include "game/run/run_recorder.h"
#include "game/skills/rooltianfu.h"
#include "tests/helpers/commit_log_store.h"
#include "tests/helpers/pointer_play.h"

namespace leafroad_test {
namespace {

class RunHistory : public ::testing::Test, public PointerPlay {};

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
    EXPECT_FALSE(scene.store->hasKey(leaf::openPieceKey(1)));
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
        endRunFromMenu();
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

bool isOpenRunKey(const std::string& key) {
    return key.starts_with(leaf::kHistoryOpenKey);
}

// The menu opened and closed again: two presses.
void pauseAndGoOn(PointerPlay& p) {
    p.press("Canvas/menuButton");
    p.press("Canvas/menu/settings/continue");
}

TEST(RunHistoryKeeps, ALongRunKeepsOnlyWhatIsNewAndItsSettlementDropsThePiecesInItsCommit) {
    PointerPlay p;
    auto store = std::make_shared<CommitLogStore>();
    p.scene.world.setStore(store);
    p.startRun();
    p.press(content::kFirstOfferPath);
    // About two and a half minutes, the menu opened every second of play.
    for (int n = 0; n < 120; ++n) {
        for (int i = 0; i < 60; ++i) {
            if (p.scene.shopShown()) p.press(content::kShopLeavePath);
            p.scene.world.tick();
        }
        pauseAndGoOn(p);
    }
    ASSERT_GT(p.scene.hero().parameter.health, 0);
    for (int i = 0; i < 61; ++i) p.scene.world.tick();
    const leaf::RunRecorder* recorder = leaf::runRecorder(p.scene.world);
    ASSERT_NE(recorder, nullptr);
    const leaf::RunHistoryRecord played = recorder->record;
    ASSERT_GT(played.presses.size(), 240u);

    // The head once, then pieces 1, 2, 3... each written once and small, whatever the run's length.
    std::vector<std::string> written;
    for (const CommitLogStore::Change& c : store->changes)
        if (isOpenRunKey(c.key) && !c.deleted) {
            written.push_back(c.key);
            EXPECT_LT(c.size, 1024u) << c.key;
        }
    ASSERT_GT(written.size(), 100u);
    EXPECT_EQ(written[0], leaf::kHistoryOpenKey);
    for (size_t n = 1; n < written.size(); ++n)
        EXPECT_EQ(written[n], leaf::openPieceKey(static_cast<int64_t>(n)));
    EXPECT_GT(leaf::runRecordText(played).size(), 4u * 1024) << "a whole rewrite would show";
    // Read back, the pieces are the run as played.
    const std::optional<leaf::RunHistoryRecord> kept = leaf::readOpenRun(*store);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->presses, played.presses);
    EXPECT_EQ(kept->speeds, played.speeds);
    EXPECT_EQ(kept->level, played.level);

    const size_t before = store->changes.size();
    p.endRunFromMenu();
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*store);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].presses.size(), played.presses.size() + 3) << "and the menu, end and yes";
    // The finished record and the removal of the head and every piece land in one commit.
    int recordCommit = 0;
    size_t dropped = 0;
    std::set<int> dropCommits;
    for (size_t i = before; i < store->changes.size(); ++i) {
        const CommitLogStore::Change& c = store->changes[i];
        if (c.key == leaf::historyKey(runs[0].id)) recordCommit = c.commit;
        if (isOpenRunKey(c.key) && c.deleted) {
            ++dropped;
            dropCommits.insert(c.commit);
        }
    }
    EXPECT_NE(recordCommit, 0);
    EXPECT_EQ(dropped, written.size());
    EXPECT_EQ(dropCommits, std::set<int>{recordCommit});
    store->forEachValue([](const std::string& key, const engine::PrefValue&) {
        EXPECT_FALSE(isOpenRunKey(key)) << key;
    });
}

// A kill before any commit of a run leaves on disk what the commit before it did; the game
// started again on it records the run once: as closed with what its pieces held, or, once the
// settlement's commit landed, as settled.
TEST(RunHistoryKeeps, AKillBeforeAnyCommitOfTheRunLeavesItRecordedOnce) {
    PointerPlay p;
    auto store = std::make_shared<CommitLogStore>(true);
    p.scene.world.setStore(store);
    p.startRun();
    for (int i = 0; i < 90; ++i) p.scene.world.tick();
    p.press(content::kFirstOfferPath);
    for (int i = 0; i < 90; ++i) p.scene.world.tick();
    pauseAndGoOn(p);
    for (int i = 0; i < 90; ++i) p.scene.world.tick();
    p.endRunFromMenu();
    const std::vector<leaf::RunHistoryRecord> settled = leaf::storedRuns(*store);
    ASSERT_EQ(settled.size(), 1u);
    const leaf::RunHistoryRecord& run = settled[0];
    ASSERT_EQ(run.presses.size(), 6u);

    // What a kill after each commit leaves recorded: the run's ending and its presses, if any;
    // never fewer presses than a kill after an earlier commit.
    std::set<std::pair<leaf::RunEnding, size_t>> seen;
    bool runBegan = false;
    size_t kept = 0;
    for (size_t c = 0; c < store->snapshots.size(); ++c) {
        SCOPED_TRACE("killed after commit " + std::to_string(c + 1));
        const std::shared_ptr<engine::MemoryStore> next = storeOf(store->snapshots[c]);
        runBegan = runBegan || next->hasKey(leaf::kHistoryOpenKey);
        leaf::recordLeftOpenRun(*next);
        const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(*next);
        next->forEachValue([](const std::string& key, const engine::PrefValue&) {
            EXPECT_FALSE(isOpenRunKey(key)) << key;
        });
        ASSERT_EQ(runs.size(), runBegan ? 1u : 0u);
        if (runs.empty()) continue;
        const leaf::RunHistoryRecord& r = runs[0];
        seen.insert({r.ending, r.presses.size()});
        EXPECT_TRUE(next->keptAside().empty());
        EXPECT_GE(r.presses.size(), kept);
        kept = r.presses.size();
        if (r.ending != leaf::RunEnding::Closed) {
            EXPECT_EQ(r, run);
            continue;
        }
        ASSERT_LE(r.presses.size(), run.presses.size());
        EXPECT_TRUE(std::equal(r.presses.begin(), r.presses.end(), run.presses.begin()));
        EXPECT_LE(r.steps, run.steps);
        EXPECT_EQ(r.seed, run.seed);
        EXPECT_EQ(r.stored, run.stored);
    }
    struct KillPoint {
        const char* after;  // what the last commit before the kill held
        leaf::RunEnding ending;
        size_t presses;
    };
    const KillPoint points[] = {
        {"the run's head", leaf::RunEnding::Closed, 0},
        {"the talent's piece", leaf::RunEnding::Closed, 1},
        {"the piece of the menu and its continue", leaf::RunEnding::Closed, 3},
        {"the settlement", leaf::RunEnding::EndButton, 6},
    };
    for (const KillPoint& k : points)
        EXPECT_TRUE(seen.count({k.ending, k.presses})) << "no kill point after " << k.after;
}

TEST(RunHistoryStore, ARunLeftOpenInTheWholeFormOfAnEarlierBuildIsStoredAsClosed) {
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
