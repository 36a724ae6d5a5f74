// The balance file: the shipped one reads clean, a broken entry is named by file, entry and
// field, and a file of changes changes only what it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/json/writer.h"
#include "game/data/balance.h"
#include "tests/helpers/asset_dir.h"

namespace {

using namespace leaf;

// The text is read raw so a case can swap one fragment and keep the rest as shipped. A file that
// can't be opened gives an empty string, which the search for the fragment in the broken-entry
// test then reports.
std::string shippedText() {
    std::ifstream in(std::filesystem::path(LEAFROAD_SOURCE_ASSETS) / "DataAssets/balance.json",
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns a copy, so a test may change it freely after the local Resources is gone. A file that
// breaks a rule makes loadBalance throw DataError, which fails the calling test.
Balance shipped() {
    engine::Resources resources;
    return *loadBalance(resources);
}

TEST(Balance, TheShippedFileReadsCleanWithTheRulesNumbers) {
    engine::Resources resources;
    // An empty list means no problem was found. The check collects messages, while loadBalance on
    // the next line throws instead.
    EXPECT_EQ(checkBalanceFile(resources), std::vector<std::string>{});
    const Balance b = *loadBalance(resources);
    // A few of the figures the rules are known by, one from each table.
    EXPECT_EQ(b.bosses.healthPerLevel, 800);
    EXPECT_EQ(forDifficulty(b.bosses.difficulty, 3).health, 50);
    EXPECT_EQ(waveGrowth(b.waves, 100, 3)->attack, 470);
    // Levels 99 and 100 fall on either side of a band edge: the shipped text has rows with
    // fromLevel 100, so 99 must still be answered from the band before it.
    EXPECT_EQ(waveGrowth(b.waves, 99, 1)->attackOffset, -400);
    // A level that no band covers gives null, not a row of zeros, so a caller has to test the
    // pointer before using it.
    EXPECT_EQ(waveGrowth(b.waves, 39, 2), nullptr);
    EXPECT_EQ(forDifficulty(b.settlement.difficulty, 7).leavesPerLevel, 1);
    EXPECT_EQ(talentRow(b, 7).cap, 50);
    EXPECT_EQ(b.wheel.prizes[5].amount, 588);
}

TEST(Balance, ABrokenEntryIsNamedByFileEntryAndField) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        // The whole expected list, compared for equality: a second message caused by the same
        // break would fail the case too.
        std::vector<std::string> messages;
    };
    const std::string file = "DataAssets/balance.json: ";
    // Entry numbers in the paths count from 0, while difficulties and talents count from 1.
    // Difficulty 2 is therefore reported at /settlement/difficulty/1, and the row for level 100
    // and difficulty 1, which follows the three rows of the first band, at /waves/growth/3.
    const Case cases[] = {
        {"growth below zero",
         R"("fromLevel": 100, "difficulty": 1, "hp": 100,)",
         R"("fromLevel": 100, "difficulty": 1, "hp": -5,)",
         {file + "/waves/growth/3/hp: expected a number from 0 to 1000000, found -5"}},
        {"a missing field",
         R"("attackBase": 150,)",
         "",
         {file + "/bosses: missing field \"attackBase\""}},
        {"a word where a number belongs",
         R"("healthPerLevel": 800,)",
         R"("healthPerLevel": "很多",)",
         {file + "/bosses/healthPerLevel: expected an integer from -9223372036854775808 to "
                 "9223372036854775807, found \"很多\""}},
        {"difficulties out of order",
         R"({"difficulty": 2, "leavesPerLevel": 2})",
         R"({"difficulty": 3, "leavesPerLevel": 2})",
         {file + "/settlement/difficulty/1/difficulty: expected 2 (entries run from 1 in order), "
                 "found 3"}},
        {"chances past a hundred",
         R"("downChance": 30,)",
         R"("downChance": 41,)",
         {file + "/books/downChance: expected a number from 0 to 40, found 41"}},
        {"a price that doubles past 32 bits",
         R"({"talent": 1, "cap": 1000, "firstPrice": 10, "doublingLevels": 7,)",
         R"({"talent": 1, "cap": 1000, "firstPrice": 10, "doublingLevels": 17,)",
         {file + "/talents/prices/0/doublingLevels: expected a number from 0 to 16, found 17"}},
        {"a prize of a key no prize adds to",
         R"({"key": "gold_leaf", "amount": 588})",
         R"({"key": "trouble", "amount": 588})",
         {file + "/wheel/prizes/5/key: expected one of \"gold_leaf\", \"pet_strone\", "
                 "\"petinit_strone\" and \"heroskinshards\" (the counts a prize can add to)"}},
        {"a chance of one in none",
         R"("advanceOneIn": 2)",
         R"("advanceOneIn": 0)",
         {file + "/pets/advanceOneIn: expected a number from 1 to 1000, found 0"}},
        {"a newer version",
         R"("version": 1,)",
         R"("version": 2,)",
         {file + "/version: expected a number from 1 to 1, found 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, so one break doesn't carry over into the next.
        std::string text = shippedText();
        const size_t at = text.find(c.from);
        // If the shipped file is reworded and the fragment is gone, the test stops here and prints
        // it, rather than going on with text that has nothing broken in it.
        ASSERT_NE(at, std::string::npos) << c.from;
        // Only the first occurrence is replaced, so a fragment has to be long enough to pick out
        // its entry. This is why the growth case spells out fromLevel and difficulty before hp.
        text.replace(at, std::string(c.from).size(), c.to);
        leafroad_test::AssetDir assets;
        assets.write("DataAssets/balance.json", text);
        // Given a folder, Resources reads the broken copy there and not the shipped file.
        engine::Resources resources(assets.path());
        EXPECT_EQ(checkBalanceFile(resources), c.messages);
        EXPECT_THROW(loadBalance(resources), engine::DataError);
    }
}

TEST(Balance, EveryBandListsTheThreeDifficulties) {
    Balance b = shipped();
    // Two bands of three make six rows, and dropping the last leaves five. The Balance is checked
    // in memory here, with no JSON read, and the name passed in becomes the start of the message.
    b.waves.growth.pop_back();
    const auto problems = checkBalance(b, "balance.json");
    // Stops the test unless there is exactly one problem, since front() on an empty list is
    // undefined.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_STREQ(problems.front().what(),
                 "balance.json: /waves/growth: expected entries in bands of three (difficulties "
                 "1, 2 and 3), found 5");
}

TEST(Balance, AFileOfChangesChangesOnlyWhatItNames) {
    const Balance base = shipped();
    // List entries are matched by position, so {} stands for an entry left as it is. Three of them
    // put hp 250 on growth[3], and entries after the last one given keep their shipped values.
    const auto changed = changedBalance(base, R"({
        "waves": {"growth": [{}, {}, {}, {"hp": 250}]},
        "bosses": {"difficulty": [{}, {}, {"health": 20}]},
        "talents": {"prices": [{"firstPrice": 5}]}
    })",
                                        "proposal.json");
    Balance expected = base;
    expected.waves.growth[3].hp = 250;
    expected.bosses.difficulty[2].health = 20;
    expected.talents.prices[0].firstPrice = 5;
    // Compared through the stored form, which lists every field.
    EXPECT_EQ(engine::json::toJson(*changed), engine::json::toJson(expected));
    // An empty file of changes plays the shipped balance.
    EXPECT_EQ(engine::json::toJson(*changedBalance(base, "{}", "none.json")),
              engine::json::toJson(base));
}

TEST(Balance, AFileOfChangesIsRefusedWithItsOwnName) {
    const Balance base = shipped();
    struct Case {
        const char* text;
        const char* message;
    };
    // A change has to keep the same ranges as the shipped file, so health 0 is outside 1 to 1000.
    // A list may be shorter than the shipped one but not longer: a fourth boss difficulty is
    // refused, not added.
    const Case cases[] = {
        {R"({"bosses": {"difficulty": [{}, {}, {"health": 0}]}})",
         "changes.json: /bosses/difficulty/2/health: expected a number from 1 to 1000, found 0"},
        {R"({"bosses": {"difficulty": [{}, {}, {}, {"health": 2}]}})",
         "changes.json: /bosses/difficulty: expected at most 3 entries, one for each of the "
         "shipped file's"},
        {R"({"skills": {"priceBase": 8.5}})",
         "changes.json: /skills/priceBase: expected an integer from -9223372036854775808 to "
         "9223372036854775807, found 8.5"},
        {R"({"wheel": {"prizes": [5]}})",
         "changes.json: /wheel/prizes/0: expected an object, found 5"},
        {R"([1, 2])", "changes.json: expected an object, found an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            changedBalance(base, c.text, "changes.json");
            // Reached only when nothing was thrown. An exception other than DataError isn't caught
            // below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Balance, AWorldPlaysTheBalanceItWasGiven) {
    engine::World world;
    // No balance has been given to this world yet, so the lookup answers with the shipped one.
    EXPECT_EQ(balanceOf(world).bosses.attackBase, 150);
    Balance other = balanceOf(world);
    other.bosses.attackBase = 7;
    // The balance is kept with this world's resources, and the next balanceOf on the same world
    // already sees it.
    useBalance(world.resources(), std::make_shared<const Balance>(other));
    EXPECT_EQ(balanceOf(world).bosses.attackBase, 7);
    // Another world keeps the shipped one.
    engine::World second;
    EXPECT_EQ(balanceOf(second).bosses.attackBase, 150);
}

}  // namespace
