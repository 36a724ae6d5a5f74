// The history in the store: an open run read back from its pieces whatever a kill or a bad row
// left of them, and the index that lets storing a run keep the history bounded without reading
// the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "game/data/open_run.h"
#include "game/data/run_history.h"
#include "game/run/run_recorder.h"
#include "tests/helpers/commit_log_store.h"

namespace leafroad_test {
namespace {

using leaf::openPieceKey;
using leaf::RecordedPress;

// Run 4 begun, with one press in its head and a piece of two presses after each keep.
struct OpenRun {
    leaf::RunHistoryRecord head;
    std::vector<leaf::OpenRunPiece> pieces;

    // With three keeps the pieces start at steps 60, 120 and 180. The last holds presses at 180
    // and 185, level 5 and 190 steps, the figures the first test below expects.
    explicit OpenRun(int keeps) {
        head.id = 4;
        head.seed = 99;
        head.presses = {{2, 1, 1}};
        for (int k = 0; k < keeps; ++k) {
            leaf::OpenRunPiece piece;
            piece.run = head.id;
            const auto step = static_cast<uint64_t>(60 * (k + 1));
            piece.presses = {{step, 10, 20}, {step + 5, 30, 40}};
            piece.speeds = {{step, k + 2}};
            piece.level = k + 3;
            piece.steps = step + 10;
            pieces.push_back(piece);
        }
    }

    void store(engine::PreferenceStore& s) const {
        // The next free id is one past the open run's 4, as it stands once a run has begun.
        s.setInt(leaf::kHistoryNextKey, 5);
        s.setString(leaf::kHistoryOpenKey, leaf::runRecordText(head));
        // Piece keys count from 1, so pieces[0] is stored under history/open/1.
        for (size_t n = 0; n < pieces.size(); ++n)
            s.setString(openPieceKey(static_cast<int64_t>(n + 1)), leaf::openPieceText(pieces[n]));
    }

    // The record of the head and its first `n` pieces.
    leaf::RunHistoryRecord upTo(size_t n) const {
        // Expected records are joined by the game's own addPiece, so a fault in it would show on
        // both sides of a comparison. The first test therefore also checks the presses, level and
        // steps against plain numbers.
        leaf::RunHistoryRecord r = head;
        for (size_t i = 0; i < n; ++i) leaf::addPiece(r, pieces[i]);
        return r;
    }
};

std::vector<std::string> keysAside(const engine::MemoryStore& store) {
    std::vector<std::string> keys;
    for (const auto& k : store.keptAside()) keys.push_back(k.key);
    return keys;
}

// The prefix matches the head as well as its numbered pieces, so a single leftover piece fails
// this.
void expectNoOpenRun(const engine::MemoryStore& store) {
    store.forEachValue([](const std::string& key, const engine::PrefValue&) {
        EXPECT_FALSE(key.starts_with(leaf::kHistoryOpenKey)) << key;
    });
}

TEST(OpenRunStore, PiecesReadBackIntoTheRecordAsItWasPlayed) {
    const OpenRun open(3);
    engine::MemoryStore store;
    open.store(store);
    // Reading leaves the open run in the store: recordLeftOpenRun below still finds the same
    // pieces.
    const std::optional<leaf::RunHistoryRecord> read = leaf::readOpenRun(store);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, open.upTo(3));
    // One press in the head and two in each of three pieces.
    EXPECT_EQ(read->presses.size(), 7u);
    EXPECT_EQ(read->level, 5) << "where the last keep found the run";
    EXPECT_EQ(read->steps, 190u);

    // Turns the leftover run into an ordinary history record with the ending Closed and clears the
    // open keys.
    leaf::recordLeftOpenRun(store);
    const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(store);
    ASSERT_EQ(runs.size(), 1u);
    leaf::RunHistoryRecord closed = open.upTo(3);
    closed.ending = leaf::RunEnding::Closed;
    EXPECT_EQ(runs[0], closed);
    expectNoOpenRun(store);
}

struct DamagedOpenRun {
    const char* name;
    // Applied after a sound run with three pieces has been stored.
    std::function<void(engine::PreferenceStore&)> damage;
    int recordedPieces;  // -1: nothing recorded
    std::vector<std::string> aside;
};

// The run is kept up to the first piece that can't be read. Later pieces go aside with it even
// when they are sound, since joining them would leave a gap: with piece 2 cut short, piece 1 is
// recorded and pieces 2 and 3 go aside. Pieces of another run, or without a head, are removed and
// not kept.
TEST(OpenRunStore, WhatCannotBeReadGoesAsideAndTheRunEndsBeforeIt) {
    const auto replace = [](std::string key, std::string text) {
        // The key and text are captured by value, because the returned function is called after
        // this one's parameters are gone.
        return [key, text](engine::PreferenceStore& s) { s.setString(key, text); };
    };
    leaf::OpenRunPiece newer;
    newer.version = leaf::kOpenPieceVersion + 1;
    // Carries the open run's own id, so the version alone is the reason for refusing it.
    newer.run = 4;
    leaf::OpenRunPiece otherRun;
    // A readable piece, but of run 3 while the head says 4. Joining it would add another run's
    // presses.
    otherRun.run = 3;
    otherRun.presses = {{1, 2, 3}};
    const DamagedOpenRun cases[] = {
        {"a head cut short",
         replace(std::string(leaf::kHistoryOpenKey), "{\"version\":1,"),
         -1,
         {"history/open", "history/open/1", "history/open/2", "history/open/3"}},
        {"a middle piece cut short",
         replace(openPieceKey(2), "{\"version\":1,\"run\":4,"),
         1,
         {"history/open/2", "history/open/3"}},
        {"a piece of a later version",
         replace(openPieceKey(3), leaf::openPieceText(newer)),
         2,
         {"history/open/3"}},
        {"a last piece of another run, left by a build that knew only the head",
         replace(openPieceKey(3), leaf::openPieceText(otherRun)),
         2,
         {}},
        {"pieces with no head",
         [](engine::PreferenceStore& s) { s.deleteKey(leaf::kHistoryOpenKey); },
         -1,
         {}},
    };
    for (const DamagedOpenRun& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenRun open(3);
        engine::MemoryStore store;
        open.store(store);
        c.damage(store);
        leaf::recordLeftOpenRun(store);
        const std::vector<leaf::RunHistoryRecord> runs = leaf::storedRuns(store);
        if (c.recordedPieces < 0) {
            EXPECT_TRUE(runs.empty());
        } else {
            ASSERT_EQ(runs.size(), 1u);
            leaf::RunHistoryRecord expected = open.upTo(static_cast<size_t>(c.recordedPieces));
            expected.ending = leaf::RunEnding::Closed;
            EXPECT_EQ(runs[0], expected);
        }
        // Compared for the empty lists too, which shows that those pieces were dropped without
        // being put aside.
        EXPECT_EQ(keysAside(store), c.aside);
        expectNoOpenRun(store);
    }
}

// Whether any run's record was read since the reads were cleared.
bool readAnyRecord(const CommitLogStore& store) {
    // "history/" is 8 characters long, and what follows must be digits only. So history/81 counts
    // as a record, while history/index and history/open/2 don't.
    return std::any_of(store.reads.begin(), store.reads.end(), [](const std::string& key) {
        return key.starts_with("history/") && key.find_first_not_of("0123456789", 8) == key.npos;
    });
}

// The id is left unset, as addRun gives out the ids. Level is what makes one run better than
// another in these tests.
leaf::RunHistoryRecord runAt(int32_t level) {
    leaf::RunHistoryRecord r;
    r.level = level;
    r.presses = {{1, 2, 3}};
    return r;
}

// This reads the records themselves, so call it only after readAnyRecord has been checked. The
// newest run comes first.
std::vector<int64_t> idsOf(engine::PreferenceStore& store) {
    std::vector<int64_t> ids;
    for (const auto& r : leaf::storedRuns(store)) ids.push_back(r.id);
    return ids;
}

TEST(RunIndexStore, StoringARunReadsTheIndexAndNoRecord) {
    CommitLogStore store;
    // The ten best are the first ten, so the store keeps 60.
    for (int n = 1; n <= 80; ++n) leaf::addRun(store, runAt(n <= 10 ? 100 + n : 1));
    // Clears the log so that only the reads of the next addRun are judged.
    store.reads.clear();
    leaf::addRun(store, runAt(3));
    EXPECT_FALSE(readAnyRecord(store));
    const std::vector<int64_t> ids = idsOf(store);
    // Run 81 is recent but not among the best, so the total stays at the limit instead of growing.
    EXPECT_EQ(ids.size(), leaf::kKeptRecent + leaf::kKeptBest);
    EXPECT_EQ(ids.front(), 81);
    const leaf::RunIndex index =
        leaf::readRunIndex(*store.getString(leaf::kHistoryIndexKey), "index");
    EXPECT_EQ(index.upTo, 81);
    ASSERT_EQ(index.runs.size(), ids.size());
    // The index lists the runs in the same order as storedRuns gives them.
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(index.runs[i].id, ids[i]);
}

TEST(RunIndexStore, RecordsStoredWithoutTheIndexAreTakenInOnceAndBounded) {
    // 120 runs as a build before the index stored them: the records and the next id alone.
    CommitLogStore store;
    for (int n = 1; n <= 120; ++n) {
        // Run 7 is far too old to be kept as recent, and its level 900 stands out against levels 0
        // to 4. It can only survive if the old records were really read and ranked.
        leaf::RunHistoryRecord r = runAt(n == 7 ? 900 : n % 5);
        r.id = n;
        // Written straight to the store and not through addRun, so no index comes into being.
        store.setString(leaf::historyKey(n), leaf::runRecordText(r));
    }
    store.setInt(leaf::kHistoryNextKey, 121);
    // With no index to go by, this call has to read the records, build the index and drop the runs
    // beyond the limit. The second addRun below must manage without reading any.
    leaf::addRun(store, runAt(1));
    std::vector<int64_t> ids = idsOf(store);
    EXPECT_EQ(ids.size(), leaf::kKeptRecent + leaf::kKeptBest);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 7), ids.end()) << "the best of them";
    EXPECT_EQ(ids.front(), 121);

    store.reads.clear();
    leaf::addRun(store, runAt(1));
    EXPECT_FALSE(readAnyRecord(store));
    EXPECT_EQ(idsOf(store).front(), 122);
}

TEST(RunIndexStore, ARecordKeptAsideLeavesTheIndexAndADamagedIndexIsMadeAgain) {
    engine::MemoryStore store;
    // Run n is given level n, so the id and the level are equal in the pairs expected below.
    for (int n = 1; n <= 3; ++n) leaf::addRun(store, runAt(n));
    store.setString(leaf::historyKey(2), "{");
    leaf::storedRuns(store);  // the history page reads it and puts it aside
    // The next run stored is what brings the index in line with the records: run 2 has left it by
    // then.
    leaf::addRun(store, runAt(4));
    leaf::RunIndex index = leaf::readRunIndex(*store.getString(leaf::kHistoryIndexKey), "index");
    EXPECT_EQ(index.runs, (std::vector<leaf::KeptRun>{{4, 4}, {3, 3}, {1, 1}}));

    // Valid JSON that lacks the other fields, so it can't be read as an index. The next addRun
    // builds a new one from the records and puts this one aside.
    store.setString(leaf::kHistoryIndexKey, "{\"version\":1}");
    leaf::addRun(store, runAt(5));
    index = leaf::readRunIndex(*store.getString(leaf::kHistoryIndexKey), "index");
    EXPECT_EQ(index.runs, (std::vector<leaf::KeptRun>{{5, 5}, {4, 4}, {3, 3}, {1, 1}}));
    const std::vector<std::string> aside = keysAside(store);
    EXPECT_EQ(aside, (std::vector<std::string>{"history/2", "history/index"}));
}

}  // namespace
}  // namespace leafroad_test
