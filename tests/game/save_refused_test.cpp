// Run saves that cannot be trusted: each is refused with a log line naming the place, set aside
// by the store (each refusal on its own), never offered for continuing, and a continue starts clean
// instead.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/json/writer.h"
#include "game/data/pref_keys.h"
#include "game/data/run_save.h"
#include "tests/game/run_world.h"
#include "tests/game/save_sample.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leaf::SaveData;
using leafroad_test::PrintTo;

// The sound record that every edited case starts from. Its values are also the search texts of the
// textual cases: `"LvNumber":21`, `"coins":0,`, `"type":0` and `"version":2` must appear in the
// written save, so a change to a value here, or a raised save version, makes `replaced` throw
// until those literals follow.
SaveData goodRecord() {
    SaveData d;
    d.LvNumber = 21;
    d.player.lv = 20;
    d.CequipData = leaf::makeEquipData();
    d.CequipData.Warehouse[0] = samplePiece(0, leaf::Weaponstype::Weapons);
    d.CequipData.itemsNumber = 1;
    d.skills = stubSkills();
    return d;
}

std::string goodText() {
    return engine::json::toJson(goodRecord());
}

// Breaks the record before it is written, for faults the struct can hold, such as a count of 2001.
// A missing member or a value of the wrong JSON type cannot be expressed that way, so those cases
// cut the finished text with `replaced`.
std::string edited(const std::function<void(SaveData&)>& edit) {
    SaveData d = goodRecord();
    edit(d);
    return engine::json::toJson(d);
}

// Only the first match changes, so a pattern that occurs more than once hits whichever member is
// written first. A pattern that is not found throws, as the case would otherwise run on the
// unbroken text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("fixture text lacks " + from);
    return text.replace(at, from.size(), to);
}

struct Broken {
    const char* name;
    // A function rather than a string, so the text is built in SetUp of the test that uses it and
    // not while the table is initialised.
    std::function<std::string()> text;
    const char* where;  // what the log line must name
};

// Cases that fail as JSON have no member to name and expect just "PlayData: ", which the prefix
// check in `expectSetAside` already demands. The others give the path of the member at fault, with
// array positions counted from 0.
const Broken kBroken[] = {
    {"empty", [] { return std::string(); }, "PlayData: "},
    {"not_json", [] { return std::string("存档损坏"); }, "PlayData: "},
    {"truncated", [] { return goodText().substr(0, goodText().size() / 2); }, "PlayData: "},
    {"one_brace_short",
     [] {
         // Without its last character the text holds every member but never closes the outer
         // object, so nothing except the missing end can cause the refusal.
         std::string t = goodText();
         return t.substr(0, t.size() - 1);
     },
     "PlayData: "},
    {"wrong_type", [] { return replaced(goodText(), "\"LvNumber\":21", "\"LvNumber\":\"21\""); },
     "/LvNumber"},
    {"missing_member", [] { return replaced(goodText(), "\"coins\":0,", ""); }, "coins"},
    // A save of the first version names no version, and lacks only what later versions added.
    {"first_version_missing_a_member_it_had",
     [] { return replaced(replaced(goodText(), "\"version\":2,", ""), "\"coins\":0,", ""); },
     "coins"},
    {"newer_version",
     [] { return edited([](SaveData& d) { d.version = leaf::kRunSaveVersion + 1; }); },
     "/version: the run was saved by a newer version of the game (run save version 3)"},
    {"version_zero", [] { return edited([](SaveData& d) { d.version = 0; }); }, "/version"},
    {"version_as_text", [] { return replaced(goodText(), "\"version\":2", "\"version\":\"2\""); },
     "/version"},
    {"kind_out_of_range", [] { return replaced(goodText(), "\"type\":0", "\"type\":9"); },
     "/CequipData/Warehouse/0/type"},
    {"count_past_warehouse",
     [] { return edited([](SaveData& d) { d.CequipData.itemsNumber = 2001; }); },
     "/CequipData/itemsNumber"},
    {"count_negative", [] { return edited([](SaveData& d) { d.CequipData.itemsNumber = -1; }); },
     "/CequipData/itemsNumber"},
    {"count_past_short_array",
     [] {
         // A count of 4 would fit the full capacity but not the 3 pieces stored here, so the limit
         // is the length of the array in the save. The short array alone is no fault: see
         // `ShortArraysReadBackAtTheirFullCapacity`.
         return edited([](SaveData& d) {
             d.CequipData.Neckhouse.resize(3);
             d.CequipData.NeckitemNumber = 4;
         });
     },
     "/CequipData/NeckitemNumber"},
    {"warehouse_too_long",
     [] { return edited([](SaveData& d) { d.CequipData.Warehouse.resize(2001); }); },
     "/CequipData/Warehouse"},
    {"warehouse_far_too_long",
     [] { return edited([](SaveData& d) { d.CequipData.Warehouse.resize(50000); }); },
     "/CequipData/Warehouse"},
    {"kind_array_too_long",
     [] { return edited([](SaveData& d) { d.CequipData.Weaphouse.resize(501); }); },
     "/CequipData/Weaphouse"},
    {"kill_counters_too_long",
     [] { return edited([](SaveData& d) { d.player.killNumber.resize(501); }); },
     "/player/killNumber"},
    {"kill_tools_past_any_run",
     [] { return edited([](SaveData& d) { d.player.killAddDefToolsNumber = 10'000'001; }); },
     "/player/killAddDefToolsNumber"},
    {"kill_tools_negative",
     [] { return edited([](SaveData& d) { d.player.killtoolsNumber = -2; }); },
     "/player/killtoolsNumber"},
    {"skills_short", [] { return edited([](SaveData& d) { d.skills.resize(34); }); }, "/skills"},
    {"quality_out_of_range",
     [] { return edited([](SaveData& d) { d.CequipData.Warehouse[0].Quality = 7; }); },
     "/CequipData/Warehouse/0/Quality"},
    {"worn_quality_out_of_range",
     [] {
         // The slot gets a piece first, because `->` on an empty optional is undefined.
         return edited([](SaveData& d) {
             d.CequipData.playerWea.cuff = samplePiece(1, leaf::Weaponstype::Cufflinks);
             d.CequipData.playerWea.cuff->Quality = -1;
         });
     },
     "/CequipData/playerWea/cuff/Quality"},
    {"level_negative", [] { return edited([](SaveData& d) { d.LvNumber = -5; }); }, "/LvNumber"},
    // A number whose digits once overran the number parser.
    {"level_of_crafted_digits",
     [] {
         // The value is about 1e14 times 1e-370, or 1e-356, which is below the smallest double.
         // The text is still well-formed JSON, so the refusal has to name the member.
         return replaced(goodText(), "\"LvNumber\":21",
                         "\"LvNumber\":100000000000000.0000000007777777111110000000004e-370");
     },
     "/LvNumber"},
    // The whole of a 69-byte save that once crashed every start of the hub; it parses now and
    // lacks the rest of the record.
    {"crafted_digits_alone",
     [] {
         // The same number as in the case above, but here the absent `player` is what must be
         // reported, not the level.
         return std::string(R"({"LvNumber":100000000000000.0000000007777777111110000000004e-370})");
     },
     "missing field \"player\""},
    {"nested_past_the_bound",
     [] { return replaced(goodText(), "\"coins\":0", "\"coins\":" + std::string(100'000, '[')); },
     "nest deeper"},
    // Each value outside the range play can reach, where arithmetic on it would overflow.
    {"pet_stacks_negative", [] { return edited([](SaveData& d) { d.player.panda = -3; }); },
     "/player/panda"},
    {"pet_bonus_past_its_cap",
     [] { return edited([](SaveData& d) { d.player.dogaddnumber = 101; }); },
     "/player/dogaddnumber"},
    {"damage_not_a_number",
     [] { return edited([](SaveData& d) { d.player.damage = std::nanf(""); }); }, "/player/damage"},
    {"resistance_infinite",
     [] {
         return edited(
             [](SaveData& d) { d.player.mokang = std::numeric_limits<float>::infinity(); });
     },
     "/player/mokang"},
    {"kill_counter_negative",
     [] { return edited([](SaveData& d) { d.player.killNumber.assign(3, -1); }); },
     "/player/killNumber/0"},
    {"coins_negative", [] { return edited([](SaveData& d) { d.coins = -10; }); }, "/coins"},
    {"chest_counter_negative", [] { return edited([](SaveData& d) { d.tenBoxN = -1; }); },
     "/tenBoxN"},
    {"piece_attack_negative",
     [] { return edited([](SaveData& d) { d.CequipData.Warehouse[0].attack = -7; }); },
     "/CequipData/Warehouse/0/attack"},
    {"piece_reduction_past_any_level",
     [] { return edited([](SaveData& d) { d.CequipData.Warehouse[0].damageFree = 1e7f; }); },
     "/CequipData/Warehouse/0/damageFree"},
    {"critical_chance_not_a_number",
     [] { return edited([](SaveData& d) { d.player.bowattack = std::nanf(""); }); },
     "/player/bowattack"},
    {"reduction_infinite",
     [] {
         // Only the infinity is at fault: a finite reduction below 0 can come from play and is
         // read back in the run save reach tests.
         return edited(
             [](SaveData& d) { d.player.damageFree = -std::numeric_limits<float>::infinity(); });
     },
     "/player/damageFree"},
    {"piece_colour_out_of_range",
     [] { return edited([](SaveData& d) { d.CequipData.Warehouse[0].color.g = 3; }); },
     "/CequipData/Warehouse/0/color/g"},
    {"skill_level_negative", [] { return edited([](SaveData& d) { d.skills[3].skillLV = -1; }); },
     "/skills/3/skillLV"},
    {"skill_id_past_the_catalogue",
     [] { return edited([](SaveData& d) { d.skills[3].itemId = 41; }); }, "/skills/3/itemId"},
};

// Each entry of the table runs through both tests below, each time with a new world, store and
// log, so the counts of kept texts start from nothing.
class RefusedSave : public ::testing::TestWithParam<Broken> {
protected:
    // The scene is loaded and has run a frame before the broken text is stored, so the refusal
    // comes from the test's own call and not from this first load.
    void SetUp() override {
        rw.load();
        rw.world.tick();
        text = GetParam().text();
        rw.store->setString(leaf::prefkey::PlayData, text);
    }

    // Expects exactly one refusal so far, so it has to run before a test stores a second broken
    // save.
    void expectSetAside() {
        EXPECT_FALSE(rw.store->hasKey(leaf::prefkey::PlayData));
        // Stops here because the next lines index the first entry. An ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_EQ(rw.store->keptAside().size(), 1u);
        EXPECT_EQ(rw.store->keptAside()[0].key, leaf::prefkey::PlayData);
        EXPECT_EQ(std::get<std::string>(rw.store->keptAside()[0].value), text);
        bool logged = false;
        // Prefix and place must stand in the same line; other captured lines do not matter.
        for (const std::string& line : rw.world.log().captured())
            logged |= line.starts_with("run save refused: PlayData: ") &&
                      line.find(GetParam().where) != std::string::npos;
        EXPECT_TRUE(logged) << "no refusal naming " << GetParam().where;
    }

    RunWorld rw;
    std::string text;
};

TEST_P(RefusedSave, IsNotOfferedAndIsKeptAside) {
    EXPECT_FALSE(leaf::PlayerSave::continuable(*rw.store, rw.world.log()));
    expectSetAside();
    // Asking again finds nothing to continue and keeps the refused text.
    EXPECT_FALSE(leaf::PlayerSave::continuable(*rw.store, rw.world.log()));
    ASSERT_EQ(rw.store->keptAside().size(), 1u);
    // A second refused save is kept beside the first, not over it.
    rw.store->setString(leaf::prefkey::PlayData, text + " ");
    // The added space is plain JSON whitespace: it mends none of the texts, yet lets the two kept
    // copies be told apart.
    EXPECT_FALSE(leaf::PlayerSave::continuable(*rw.store, rw.world.log()));
    ASSERT_EQ(rw.store->keptAside().size(), 2u);
    EXPECT_EQ(std::get<std::string>(rw.store->keptAside()[0].value), text);
    EXPECT_EQ(std::get<std::string>(rw.store->keptAside()[1].value), text + " ");
}

TEST_P(RefusedSave, ContinuingStartsACleanRun) {
    // The carried object survives the next load, so the reference stays valid and shows what the
    // scene's entry did to `number`.
    leaf::save& carried = rw.carry(1);
    rw.load();
    expectSetAside();
    // The request to continue is dropped from 1 to 0, and nothing of the refused record, such as
    // its level 21 or its one piece, reaches the controller.
    EXPECT_EQ(carried.number, 0);
    EXPECT_EQ(rw.run().LvNumber, 0);
    EXPECT_EQ(rw.run().CequipData.itemsNumber, 0);
    EXPECT_EQ(rw.run().CequipData.Warehouse.size(), 2000u);
    EXPECT_TRUE(rw.restore().tianfu->activeSelf());
    rw.world.tick();
    EXPECT_FALSE(rw.run().CequipData.playerWea.weapons.has_value());
    // The clean run must also be playable: one frame after the start the level goes from 0 to 2.
    rw.run().startgame = true;
    rw.world.tick();
    EXPECT_EQ(rw.run().LvNumber, 2);
}

// googletest needs the generated names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedSave, ::testing::ValuesIn(kBroken),
                         leafroad_test::CaseName());

// The edge of each check: exactly at the capacity and at the array's end is a good save.
TEST(RunSaveLimits, CountsAtTheirArraysEndAndFullArraysAreAccepted) {
    SaveData d = goodRecord();
    d.CequipData = fullInventory();
    // 500 counters is the longest list accepted, as the 501 in the table is refused. A count equal
    // to the length is valid too, since it is one past the last used index.
    d.player.killNumber.assign(500, 1);
    d.player.killtoolsNumber = 500;
    SaveData back = leaf::parseRunSave(engine::json::toJson(d));
    EXPECT_EQ(back.CequipData, d.CequipData);
    EXPECT_EQ(back.player.killtoolsNumber, 500);
}

// Zeros with large exponents read as zero: an older number parser made a hero of 6.54e296
// damage of the first and a negative resistance of the second.
TEST(RunSaveLimits, ZerosWithLargeExponentsReadAsZero) {
    // Both values are set to 0 so that the patterns below are found. The closing quote in
    // `"damage"` keeps `damageFree` from matching.
    std::string text = edited([](SaveData& d) {
        d.player.damage = 0;
        d.player.mokang = 0;
    });
    text = replaced(replaced(text, "\"damage\":0", "\"damage\":0e99"), "\"mokang\":0",
                    "\"mokang\":0E-91");
    SaveData back = leaf::parseRunSave(text);
    EXPECT_EQ(back.player.damage, 0.0f);
    EXPECT_EQ(back.player.mokang, 0.0f);
    // -0.0f compares equal to 0.0f, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(back.player.mokang));
}

// The reader pads 1 slot to 2000 and 0 to 500. `itemsNumber` stays 1, which the shortened
// warehouse still covers, and the stored piece keeps slot 0.
TEST(RunSaveLimits, ShortArraysReadBackAtTheirFullCapacity) {
    SaveData d = goodRecord();
    d.CequipData.Warehouse.resize(1);
    d.CequipData.Cuffhouse.clear();
    SaveData back = leaf::parseRunSave(engine::json::toJson(d));
    EXPECT_EQ(back.CequipData.Warehouse.size(), 2000u);
    EXPECT_EQ(back.CequipData.Cuffhouse.size(), 500u);
    EXPECT_EQ(back.CequipData.Warehouse[0].itemName, d.CequipData.Warehouse[0].itemName);
}

// The first version named no version; its saves read as this version's, the version member
// taking this build's number.
TEST(RunSaveVersions, ASaveOfTheFirstVersionReadsAsThisVersions) {
    const std::string current = goodText();
    const std::string first = replaced(current, "\"version\":2,", "");
    const SaveData fromFirst = leaf::parseRunSave(first);
    // An absent version must not read as 0, which the table above has refused.
    EXPECT_EQ(fromFirst.version, leaf::kRunSaveVersion);
    EXPECT_EQ(fromFirst, leaf::parseRunSave(current));
}

}  // namespace
}  // namespace leafroad_test
