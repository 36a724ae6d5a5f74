// Every player action that changes several stored values, played through the real scenes on a
// store on disk whose file layer refuses writes part way through the action's commit, at every
// write the commit makes: the file then holds exactly what it held before the action, and once
// the disk takes writes again the retried commit lands the whole action.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "content/home/hub_advert.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/pet_pages.h"
#include "content/home/skin_page.h"
#include "content/home/talent_upgrade_page.h"
#include "content/run/ad_pages.h"
#include "engine/store/fault_vfs.h"
#include "engine/store/sqlite_store.h"
#include "game/data/pref_keys.h"
#include "game/home/redemption.h"
#include "tests/content/hub_actions.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

namespace key = leaf::prefkey;
using engine::faultvfs::Fault;

// Every row of the file: key -> type and value as SQLite prints them.
using Rows = std::map<std::string, std::pair<int, std::string>>;

Rows rowsOf(const std::filesystem::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            rows[k ? k : ""] = {sqlite3_column_int(select, 1), v ? v : ""};
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

std::string describe(const Rows& rows) {
    std::string out;
    for (const auto& [k, v] : rows) {
        if (k == key::PlayData) {
            out += k + "=(run save) ";
            continue;
        }
        out += k + "=" + v.second + " ";
    }
    return out;
}

struct Action {
    std::string name;
    // What the store holds before the game starts.
    std::function<void(engine::PreferenceStore&, engine::World&)> given;
    // The presses that lead up to the action.
    std::function<void(Game&)> reach;
    // The action itself, up to the end of the frame whose commit holds it.
    std::function<void(Game&)> act;
};

// A run at the level that pays and earns the level skin, to be continued from the hub.
void runAt(engine::PreferenceStore& store, engine::World& world, int32_t LvNumber) {
    storeRunAt(store, world, LvNumber);
    store.setInt(key::trouble, 2);
    store.setInt(key::tianfuLv(7), 3);
    store.setInt(key::gold_leaf, 40);
}

std::vector<Action> actions() {
    const std::string petCard = std::string(content::kPetCardPathHead) + "3";
    auto hubWith = [](std::function<void(Game&)> then) {
        return [then](Game& g) {
            g.toHub();
            then(g);
        };
    };
    auto pressing = [](std::string path) { return [path](Game& g) { g.press(path); }; };
    auto ownedPet = [](engine::PreferenceStore& s, engine::World&) {
        s.setInt(key::petOwned(2), 1);
        s.setInt(key::petLV(2), 3);
        s.setFloat(key::attackPush(2), 4);
        s.setInt(key::petSkill(2, 0), 1);
        s.setInt(key::petSkillNumber(2), 1);
        s.setInt(key::petinit_strone, 9);
    };
    auto toCultivation = hubWith([](Game& g) {
        g.press(content::kPetEntryPath);
        g.press(content::kPetOpenCultivationPath);
    });

    std::vector<Action> rows = {
        {"settlement", [](engine::PreferenceStore& s, engine::World& w) { runAt(s, w, 120); },
         continueRun, [](Game& g) { g.endRun(); }},
        {"death advert", [](engine::PreferenceStore& s, engine::World& w) { runAt(s, w, 60); },
         [](Game& g) {
             continueRun(g);
             g.endRun();
             g.press(content::kDeathWatchPath);
             g.ticks(3);  // most of the view
         },
         [](Game& g) { g.ticks(6); }},
        {"hub advert",
         [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::gold_leaf, 5); },
         hubWith([](Game& g) {
             g.press(content::kHubAdvertPath);
             g.ticks(2);
         }),
         [](Game& g) { g.ticks(6); }},
        {"talent", [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::gold_leaf, 75); },
         hubWith([](Game& g) { g.press(content::kTalentEntryPath); }),
         pressing(content::talentButtonPath(2))},
        {"pet purchase",
         [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::pet_strone, 3); },
         hubWith([](Game& g) { g.press(content::kPetEntryPath); }), pressing(petCard + "/buy")},
        {"refine", ownedPet, toCultivation, pressing(content::kPetRefinePath)},
        {"advance", ownedPet, toCultivation, pressing(content::kPetAdvancePath)},
        {"shard exchange",
         [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::heroskinshards, 12); },
         hubWith([](Game& g) { g.press(content::kSkinEntryPath); }),
         pressing(content::kSkinExchangePath)},
        {"skin choice",
         [](engine::PreferenceStore& s, engine::World&) {
             s.setInt(key::skinUnlocked(2), 1);
             s.setInt(key::skin, 1);
         },
         hubWith([](Game& g) { g.press(content::kSkinEntryPath); }),
         pressing(std::string(content::kSkinCardPathHead) + "2")},
        {"wheel spin",
         [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::gold_leaf, 130); },
         hubWith([](Game& g) { g.press(content::kWheelEntryPath); }),
         pressing(content::kWheelDrawPath)},
        {"wheel prize",
         [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::gold_leaf, 130); },
         hubWith([](Game& g) {
             g.press(content::kWheelEntryPath);
             g.press(content::kWheelDrawPath);
         }),
         [](Game& g) {
             for (int i = 0; i < 60 * 60 && g.store->hasKey(key::wheel_prize); ++i) g.world.tick();
         }},
    };
    // Each redemption rule, with the gold leaves or the skin it grants and its marker.
    const leaf::RedemptionConfig codes = leaf::loadRedemptionConfig();
    for (int rule = 0; rule < leaf::kRedemptionRules; ++rule) {
        const std::string code = codes.codes[static_cast<size_t>(rule)].code;
        rows.push_back(
            {"redemption rule " + std::to_string(rule + 1),
             [](engine::PreferenceStore& s, engine::World&) { s.setInt(key::gold_leaf, 7); },
             hubWith([code](Game& g) {
                 g.press(content::kSkinEntryPath);
                 g.typeCode(code);
             }),
             pressing(content::kCodeRedeemPath)});
    }
    return rows;
}

class ActionCommits : public ::testing::TestWithParam<Action> {
protected:
    void SetUp() override { engine::faultvfs::install(); }
    void TearDown() override { engine::faultvfs::set(Fault::None); }
};

// The rows of the store before the action, right after it, and once a refused commit was
// retried. `cut` refuses every write from that many on during the action; negative for none.
struct Outcome {
    Rows before, after, settled;
    bool refused = false;
};

Outcome play(const Action& a, int cut) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    Outcome o;
    {
        Game game(file);
        a.given(*game.store, game.world);
        game.store->flush();
        a.reach(game);
        if (::testing::Test::HasFatalFailure()) return o;
        game.store->waitForCheckpoint();
        o.before = rowsOf(file);
        if (cut >= 0) engine::faultvfs::failWritesAfter(cut);
        a.act(game);
        o.refused = engine::faultvfs::refusedWrites() > 0;
        engine::faultvfs::set(Fault::None);
        game.store->waitForCheckpoint();
        o.after = rowsOf(file);
        // The keeper retries a quarter of a second after a refusal.
        game.ticks(30);
        game.store->waitForCheckpoint();
        o.settled = rowsOf(file);
    }
    return o;
}

TEST_P(ActionCommits, AFailureInTheMiddleOfTheCommitLeavesTheStoreAsBefore) {
    const Action& a = GetParam();
    const Outcome whole = play(a, -1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(whole.after, whole.before) << "the action changes the store";
    ASSERT_EQ(whole.settled, whole.after);
    // Every key the action writes is on the game's one list of its keys, which keeps the codes'
    // markers off them, unless it is such a marker.
    const leaf::RedemptionConfig codes = leaf::loadRedemptionConfig();
    auto isMarker = [&](const std::string& k) {
        for (int rule = 0; rule < leaf::kRedemptionRules; ++rule)
            if (leaf::redemptionMarker(codes, rule) == k) return true;
        return false;
    };
    auto valueIn = [](const Rows& rows, const std::string& k) {
        auto it = rows.find(k);
        return it == rows.end() ? std::optional<Rows::mapped_type>() : it->second;
    };
    std::set<std::string> keys;
    for (const Rows* rows : {&whole.before, &whole.after})
        for (const auto& row : *rows) keys.insert(row.first);
    for (const std::string& k : keys)
        if (valueIn(whole.before, k) != valueIn(whole.after, k)) {
            EXPECT_TRUE(key::isGameKey(k) || isMarker(k)) << k << " is on no list";
        }

    // Plays the action with the disk refusing writes from `cut` on; true when it refused one.
    auto refusedAt = [&](int cut) {
        SCOPED_TRACE("writes let through: " + std::to_string(cut));
        const Outcome o = play(a, cut);
        EXPECT_EQ(o.before, whole.before);
        if (!o.refused) {
            EXPECT_EQ(o.after, whole.after) << describe(o.after);
            return false;
        }
        EXPECT_EQ(o.after, o.before) << "part of the action landed: " << describe(o.after)
                                     << "\nbefore: " << describe(o.before);
        EXPECT_EQ(o.settled, whole.after) << "the retried commit lands all of it";
        return true;
    };
    // Every one of the first writes, then farther apart, and the last write the action makes
    // (a run save's removal writes hundreds of pages).
    constexpr int kEveryWriteUpTo = 8, kMostWrites = 1 << 14;
    int refused = -1, passed = -1;
    for (int cut = 0; cut <= kEveryWriteUpTo && passed < 0; ++cut)
        (refusedAt(cut) ? refused : passed) = cut;
    for (int cut = 2 * kEveryWriteUpTo; passed < 0 && cut <= kMostWrites; cut *= 2)
        (refusedAt(cut) ? refused : passed) = cut;
    ASSERT_GE(refused, 0) << "the action's commit writes";
    ASSERT_GT(passed, refused) << "the action's commit lands within " << kMostWrites << " writes";
    while (passed - refused > 1) {
        const int cut = refused + (passed - refused) / 2;
        (refusedAt(cut) ? refused : passed) = cut;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionCommits, ::testing::ValuesIn(actions()),
                         rowName<Action>);

}  // namespace
}  // namespace leafroad_test
