// A store file that cannot be opened at the start (here a full disk refuses to bring an older
// file up to date): the session plays from the defaults, and once the file opens, its values win
// over those defaults while nothing the session earned is lost, and a reward the file says was
// already taken is not paid again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/fault_vfs.h"
#include "engine/store/reopening_store.h"
#include "engine/store/sqlite_store.h"
#include "game/data/away_merge.h"
#include "game/data/pref_keys.h"
#include "tests/engine/raw_sqlite.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

using engine::faultvfs::Fault;
namespace key = leaf::prefkey;

// A single change to the store, used both for what the file holds beforehand and for what the
// session does.
struct Write {
    std::string key;
    std::optional<int32_t> value;  // none deletes the key
};
// Shaped like Write, but here an empty value demands that the key is missing, which is not the
// same as holding 0.
struct Expect {
    std::string key;
    std::optional<int32_t> value;  // none: absent
};

// The values in `actions` are absolute, as the session saw them, not differences. Each inner list
// stands or falls as a whole when it is merged into the file.
struct Case {
    const char* name;
    // Values the file holds besides the fixture's 5000 leaves and run save.
    std::vector<Write> onFile;
    // What the session wrote while the file was away, one player action (one commit) each,
    // computed from the defaults it read.
    std::vector<std::vector<Write>> actions;
    // Checked both on the file and through the running game's store. Keys left out here are not
    // checked.
    std::vector<Expect> afterward;
    bool dropped;  // the log tells of a change that was dropped
};

const std::string kCode = "LEAFROAD2027";  // a redemption code's used-marker

// The session starts from 0 leaves, so its totals are merged as differences. Writing 300 and then
// 200 with a talent means +300 and -100: 5000 becomes 5200. If the file already has the talent,
// the second action is dropped along with its cost, leaving 5300. A dropped code takes its 5
// stones with it, and the next code's step from 5 to 8 adds only 3. Spending shards from 40 to 10
// needs 30 that the file never got, so that action is dropped and the skin stays locked.
const Case kCases[] = {
    {"leaves earned at a settlement add to the file's",
     {},
     {{{std::string(key::gold_leaf), 300}, {std::string(key::maxlv), 45}}},
     {{std::string(key::gold_leaf), 5300}, {std::string(key::maxlv), 45}},
     false},
    {"a talent bought with leaves earned meanwhile",
     {},
     {{{std::string(key::gold_leaf), 300}}, {{std::string(key::gold_leaf), 200}, {"tianfu1Lv", 1}}},
     {{std::string(key::gold_leaf), 5200}, {"tianfu1Lv", 1}},
     false},
    {"a talent level the file already has is not bought again, and costs nothing",
     {{"tianfu1Lv", 5}},
     {{{std::string(key::gold_leaf), 300}}, {{std::string(key::gold_leaf), 200}, {"tianfu1Lv", 1}}},
     {{std::string(key::gold_leaf), 5300}, {"tianfu1Lv", 5}},
     true},
    {"the one-time advert bonus the file says was taken is not paid again",
     {{std::string(key::gg_leaf), 1}},
     {{{std::string(key::gg_leaf), 1}, {std::string(key::gold_leaf), 1000}}},
     {{std::string(key::gold_leaf), 5000}, {std::string(key::gg_leaf), 1}},
     true},
    {"the one-time advert bonus taken meanwhile is paid and used up",
     {},
     {{{std::string(key::gg_leaf), 1}, {std::string(key::gold_leaf), 1000}}},
     {{std::string(key::gold_leaf), 6000}, {std::string(key::gg_leaf), 1}},
     false},
    {"a code the file says was used pays nothing, a new one pays",
     {{kCode, 1}},
     {{{kCode, 1}, {std::string(key::pet_strone), 5}},
      {{"LEAFROAD2028", 1}, {std::string(key::pet_strone), 8}}},
     {{kCode, 1}, {"LEAFROAD2028", 1}, {std::string(key::pet_strone), 3}},
     true},
    {"a default written back does not hide the file's skin; the run's difficulty is the session's",
     {{std::string(key::skin), 3}, {std::string(key::trouble), 1}},
     {{{std::string(key::skin), 0}, {std::string(key::trouble), 2}}},
     {{std::string(key::skin), 3}, {std::string(key::trouble), 2}},
     false},
    {"a skin unlocked at a settlement that the file already has unlocked",
     {{key::skinUnlocked(3), 1}},
     {{{key::skinUnlocked(3), 1}, {std::string(key::gold_leaf), 50}}},
     {{key::skinUnlocked(3), 1}, {std::string(key::gold_leaf), 5050}},
     false},
    {"shards paid by a dropped code are not spent below zero afterwards",
     {{kCode, 1}},
     {{{kCode, 1}, {std::string(key::heroskinshards), 40}},
      {{std::string(key::heroskinshards), 10}, {key::skinUnlocked(2), 1}}},
     {{std::string(key::heroskinshards), std::nullopt}, {key::skinUnlocked(2), std::nullopt}},
     true},
};

// Only changes the store. The caller flushes afterwards, which is what makes these writes one
// commit.
void apply(engine::PreferenceStore& store, const std::vector<Write>& writes) {
    for (const Write& w : writes) {
        if (w.value)
            store.setInt(w.key, *w.value);
        else
            store.deleteKey(w.key);
    }
}

// Asks hasKey first, because getInt gives a default for a missing key and would hide the
// difference between absent and 0.
std::optional<int32_t> intOn(engine::PreferenceStore& store, const std::string& k) {
    if (!store.hasKey(k)) return std::nullopt;
    return store.getInt(k);
}

TEST(StoreAway, TheFileWinsOverDefaultsAndNothingEarnedMeanwhileIsLost) {
    // Declared before the loop, so it outlives every store and world made inside.
    const FaultLayer layer;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto path = dir / "prefs.sqlite";
        std::vector<std::pair<std::string, int32_t>> onFile;
        // The value is read unchecked: an onFile entry has to carry one and can't stand for a
        // deletion.
        for (const Write& w : c.onFile) onFile.emplace_back(w.key, *w.value);
        // Planted before the disk is made full, since writing the file needs room. It has an older
        // layout, so opening it means writing to it, and that is what fails below.
        plantStore(path, "layout2.sql", onFile);
        // Used twice: for the first attempt, which must fail, and by ReopeningStore for its later
        // ones.
        auto open = [path]() -> std::unique_ptr<engine::CachedStore> {
            return engine::SqliteStore::open(path);
        };
        engine::faultvfs::set(Fault::DiskFull);
        engine::World world;
        // Switched on before anything can go wrong, because the end of the test reads the log for
        // dropped changes.
        world.log().setCapture(true);
        try {
            world.setStore(std::shared_ptr<engine::PreferenceStore>(open()));
            FAIL() << "the file opened on a full disk";
        } catch (const engine::StoreError& e) {
            // The session goes on with a store that takes writes while the file is away and is
            // given awayMergeOf to bring them together with the file's values.
            world.setStore(std::make_shared<engine::ReopeningStore>(open, e, leaf::awayMergeOf));
        }
        ASSERT_TRUE(world.storeKeeper().troubled());
        // The file holds 5000 leaves, so 0 shows that nothing of it was read.
        EXPECT_EQ(world.store().getInt(std::string(key::gold_leaf)), 0) << "plays from defaults";

        for (const auto& action : c.actions) {
            apply(world.store(), action);
            // One flush for each action keeps the actions separate commits. Flushed together, a
            // talent purchase and the earlier earnings would be kept or dropped as one.
            world.flushStore();
            world.tick();
        }
        // The disk is still full, so the ticks above must not have ended the trouble.
        ASSERT_TRUE(world.storeKeeper().troubled());
        engine::faultvfs::set(Fault::None);
        // The store gets its chance to reopen during ticks. The limit of 3600 keeps a store that
        // never recovers from hanging the test; the assertion after the loop then reports its
        // problem.
        for (int frame = 0; frame < 60 * 60 && world.storeKeeper().troubled(); ++frame)
            world.tick();
        ASSERT_FALSE(world.storeKeeper().troubled()) << world.storeKeeper().problem();

        // A second, separate opening reads what really reached the file, not what the game's store
        // holds in memory.
        auto disk = engine::SqliteStore::open(path);
        for (const Expect& e : c.afterward) {
            EXPECT_EQ(intOn(*disk, e.key), e.value) << e.key << " on the file";
            EXPECT_EQ(intOn(world.store(), e.key), e.value) << e.key << " as the game reads it";
        }
        // The fixture's own value must survive both the layout update and the merge.
        EXPECT_FLOAT_EQ(disk->getFloat("attackPush1"), 9.5f) << "values the session never wrote";
        std::string log;
        for (const std::string& line : world.log().captured()) log += line + "\n";
        // Compared with the flag in both directions: a dropped change must be logged, and a case
        // that loses nothing must not log one.
        EXPECT_EQ(log.find("a change made meanwhile is dropped") != std::string::npos, c.dropped)
            << log;
    }
}

}  // namespace
}  // namespace leafroad_test
