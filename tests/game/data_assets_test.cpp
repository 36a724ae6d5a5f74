// The game's data tables: the shipped files load and pass their checks, and a broken file is
// refused with a message naming the file, the row and the field.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/writer.h"
#include "game/data/data_assets.h"
#include "tests/helpers/asset_dir.h"
#include "tests/helpers/case_names.h"

namespace {

using leafroad_test::PrintTo;

using namespace leaf;

// Default-constructed Resources reads the shipped tables, while the broken-file tests below pass
// their own directory. Comparing with an empty vector, rather than asking for emptiness, makes a
// failure print every message found.
TEST(DataAssets, ShippedTablesPassEveryCheck) {
    engine::Resources resources;
    EXPECT_EQ(checkAllData(resources), std::vector<std::string>{});
}

TEST(DataAssets, ShippedEquipmentHasTheFixedRowsAndEveryKind) {
    engine::Resources resources;
    // The row count is asserted, not merely expected, because the loop below indexes fixed rows
    // and would run past the end of a short table.
    const auto& rows = loadWeaponsItems(resources)->dataArray;
    ASSERT_EQ(rows.size(), size_t{kWeaponsItemRows});
    const char* fixed[] = {"金币", "魔剑", "魔鞋", "魔盾", "魔头"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[kCoinRow + i].itemName, fixed[i]);

    std::set<Weaponstype> kinds;
    std::set<Wtype> weapons;
    for (size_t r = 0; r < rows.size(); ++r) {
        // The coin and boss rows are left out of the count. Coins would add a seventh kind, and a
        // boss row could hide that no ordinary row has its kind.
        if (r >= kCoinRow && r <= kBossHelmetRow) continue;
        kinds.insert(rows[r].type);
        // A row of another kind carries a wtype too, so only rows of kind Weapons may count toward
        // the five.
        if (rows[r].type == Weaponstype::Weapons) weapons.insert(rows[r].wtype);
        EXPECT_FALSE(rows[r].icon.empty()) << r;
    }
    EXPECT_EQ(kinds.size(), 6u) << "every kind but coins can be rolled";
    EXPECT_EQ(weapons.size(), 5u) << "every weapon kind can be rolled";
}

TEST(DataAssets, ShippedSkillsTalentsAndEnemiesAreNamed) {
    engine::Resources resources;
    for (const SkillItem& s : loadSkills(resources)->dataArray) {
        EXPECT_FALSE(s.itemName.empty() || s.iteminfo.empty() || s.itempicture.empty()) << s.itemId;
        EXPECT_EQ(s.skillLV, 0) << s.itemId;
    }
    for (const Item& t : loadTalents(resources)->dataArray)
        EXPECT_FALSE(t.itemName.empty() || t.itemPrice.empty()) << t.itemId;
    std::set<std::string> templates;
    // The set drops repeated names, so its size is the number of different templates. Five rows
    // with one name repeated still give 4, which meets the minimum of four.
    for (const EmptyItem& e : loadEmptyItems(resources)->dataArray) templates.insert(e.emptyobject);
    EXPECT_GE(templates.size(), size_t{kEnemyRows}) << "enemy templates are distinct";
}

// Valid tables, built as records so that each fixture below differs from them in one place.
WeaponsItemManager goodEquipment() {
    WeaponsItemManager t;
    // Rows not set below keep their default values. Only the fixed rows need a kind for the table
    // to load.
    t.dataArray.resize(kWeaponsItemRows);
    t.dataArray[kCoinRow].type = Weaponstype::Coin;
    t.dataArray[kBossShoesRow].type = Weaponstype::Shoes;
    t.dataArray[kBossShieldRow].type = Weaponstype::Shields;
    t.dataArray[kBossHelmetRow].type = Weaponstype::Helmets;
    return t;
}

emptyitemmanager goodEnemies() {
    emptyitemmanager t;
    // Four names are exactly the minimum, so removing one row is enough to make the table too
    // short.
    for (const char* name : {"enemy_slime", "enemy_goblin", "enemy_skeleton", "enemy_archer"})
        t.dataArray.emplace_back().emptyobject = name;
    return t;
}

ItemManager goodTalents() {
    ItemManager t;
    // Default talents have empty names, which the load accepts. Names are checked only on the
    // shipped table, in the test above.
    t.dataArray.resize(kRunTalentCount);
    return t;
}

shopitemManager goodSkills() {
    shopitemManager t;
    // A skill's itemId must equal its row index, so the valid table runs from 0 to 40.
    for (uint32_t i = 0; i < kSkillCount; ++i) t.dataArray.emplace_back().itemId = i;
    return t;
}

// The table is taken by value, so the edit changes a private copy. The edit must take its argument
// by reference, or its change is lost before the text is written.
template <class T, class Edit>
std::string edited(T table, Edit edit) {
    edit(table);
    return engine::json::toJson(table);
}

// Cuts one member out of the JSON text, since a record cannot be written with a field absent. It
// relies on itemId being the first member of each row, on compact output without spaces, and on a
// value holding no comma or closing brace. The member must exist and must not be itemId itself.
std::string withoutMember(std::string text, int row, const std::string& member) {
    size_t at = 0;
    // Searching from at + 1 steps past the previous match, so row 5 is reached on the sixth find.
    for (int i = 0; i <= row; ++i) at = text.find("{\"itemId\"", at + 1);
    size_t key = text.find("\"" + member + "\":", at);
    size_t end = text.find_first_of(",}", key);
    // The erased span starts at the comma before the key and stops just short of the separator
    // after the value. In ,"dtype":0,"x" the key is at 1 and the end at 10, so 10 characters go
    // and ,"x" remains valid.
    text.erase(key - 1, end - key + 1);
    return text;
}

struct BrokenFile {
    const char* name;
    const char* file;
    std::string text;
    std::function<void(engine::Resources&)> load;
    std::string message;
};

class DataAssetsBroken : public testing::TestWithParam<BrokenFile> {};

TEST_P(DataAssetsBroken, LoadNamesFileRowAndField) {
    const BrokenFile& c = GetParam();
    leafroad_test::AssetDir dir;
    dir.write(c.file, c.text);
    engine::Resources resources(dir.path());
    try {
        c.load(resources);
        FAIL() << "accepted " << c.name;
    } catch (const engine::DataError& e) {
        // The whole message is compared, so rewording a loader's error means updating the cases
        // below. An exception of another type is not caught here and fails the test.
        EXPECT_EQ(e.what(), c.message);
    }
}

// These wrappers drop the loaders' differing return types, so that one std::function signature
// fits all four.
const auto kEquipment = [](engine::Resources& r) { loadWeaponsItems(r); };
const auto kEnemies = [](engine::Resources& r) { loadEmptyItems(r); };
const auto kTalents = [](engine::Resources& r) { loadTalents(r); };
const auto kSkills = [](engine::Resources& r) { loadSkills(r); };

// Short tables sit one row under their minimum: 29 of 30, 3 of 4, 12 of 13. Skills need exactly 41
// rows, so the extra one gets itemId 41, which matches its index and leaves the count as the only
// error. Kinds appear in messages as enum numbers, here 3 for Shoes and 1 for Shields.
INSTANTIATE_TEST_SUITE_P(
    Data, DataAssetsBroken,
    testing::Values(
        BrokenFile{"EquipmentTooShort", "DataAssets/weaponsitem.json",
                   edited(goodEquipment(), [](auto& table) { table.dataArray.pop_back(); }),
                   kEquipment,
                   "DataAssets/weaponsitem.json: /dataArray: expected at least 30 rows, found 29"},
        BrokenFile{
            "BossRowOfWrongKind", "DataAssets/weaponsitem.json",
            edited(goodEquipment(),
                   [](auto& table) { table.dataArray[kBossShoesRow].type = Weaponstype::Shields; }),
            kEquipment,
            "DataAssets/weaponsitem.json: /dataArray/23/type: expected 3 (this row is the "
            "boss shoes), found 1"},
        BrokenFile{"EquipmentFieldMissing", "DataAssets/weaponsitem.json",
                   withoutMember(engine::json::toJson(goodEquipment()), 5, "dtype"), kEquipment,
                   "DataAssets/weaponsitem.json: /dataArray/5: missing field \"dtype\""},
        BrokenFile{"EnemyWithoutTemplate", "DataAssets/EmptyItem.json",
                   edited(goodEnemies(), [](auto& table) { table.dataArray[2].emptyobject = ""; }),
                   kEnemies,
                   "DataAssets/EmptyItem.json: /dataArray/2/emptyobject: expected the name of an "
                   "enemy template, found \"\""},
        BrokenFile{"TooFewEnemies", "DataAssets/EmptyItem.json",
                   edited(goodEnemies(), [](auto& table) { table.dataArray.pop_back(); }), kEnemies,
                   "DataAssets/EmptyItem.json: /dataArray: expected at least 4 rows, found 3"},
        BrokenFile{"TooFewTalents", "DataAssets/Item.json",
                   edited(goodTalents(), [](auto& table) { table.dataArray.pop_back(); }), kTalents,
                   "DataAssets/Item.json: /dataArray: expected at least 13 rows, found 12"},
        BrokenFile{"SkillOutOfPlace", "DataAssets/skills.json",
                   edited(goodSkills(), [](auto& table) { table.dataArray[7].itemId = 8; }),
                   kSkills, "DataAssets/skills.json: /dataArray/7/itemId: expected 7, found 8"},
        BrokenFile{
            "SkillTooMany", "DataAssets/skills.json",
            edited(goodSkills(), [](auto& table) { table.dataArray.emplace_back().itemId = 41; }),
            kSkills, "DataAssets/skills.json: /dataArray: expected exactly 41 rows, found 42"}),
    leafroad_test::CaseName());

// Unlike a single load, which throws, checkAllData gathers messages and goes on. EmptyItem.json is
// deliberately not written, to show that a file that cannot be opened does not stop the skills
// check after it.
TEST(DataAssets, CheckAllDataReportsEveryProblemOfEveryFile) {
    leafroad_test::AssetDir dir;
    dir.write("DataAssets/weaponsitem.json",
              edited(goodEquipment(), [](auto& t) { t.dataArray.resize(3); }));
    dir.write("DataAssets/Item.json", engine::json::toJson(goodTalents()));
    dir.write("DataAssets/skills.json", edited(goodSkills(), [](auto& t) {
                  // Two wrong rows in one file must give two messages, the second in the last row,
                  // 40.
                  t.dataArray[3].itemId = 0;
                  t.dataArray[40].itemId = 4;
              }));
    engine::Resources resources(dir.path());
    // The order matters: equipment, enemies, then skills, with no line for the valid talents.
    // Equipment cut to 3 rows reports only its length, not the boss rows it no longer has.
    EXPECT_EQ(checkAllData(resources),
              (std::vector<std::string>{
                  "DataAssets/weaponsitem.json: /dataArray: expected at least 30 rows, found 3",
                  "DataAssets/EmptyItem.json: cannot open file " +
                      (dir.path() / "DataAssets/EmptyItem.json").string() +
                      " (No such file or directory)",
                  "DataAssets/skills.json: /dataArray/3/itemId: expected 3, found 0",
                  "DataAssets/skills.json: /dataArray/40/itemId: expected 40, found 4",
              }));
}

}  // namespace
