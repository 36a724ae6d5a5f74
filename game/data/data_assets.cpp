// Loading and checking of the game's data tables.
#include "game/data/data_assets.h"

#include <array>
#include <cstddef>

namespace leaf {

namespace {

using Problems = std::vector<engine::DataError>;

// Rows count from 0, as the indices in the code do: row 21 and "type" give "/dataArray/21/type".
std::string rowPointer(std::size_t row, std::string_view field) {
    return "/dataArray/" + std::to_string(row) + "/" + std::string(field);
}

// Returns false when the table is too short for the row checks to mean anything.
bool checkRowCount(std::size_t rows, std::size_t wanted, bool exact, const std::string& file,
                   Problems& out) {
    // With 30 wanted and `exact` false, 35 rows pass; with `exact` true, one row too many fails
    // just as one too few does.
    if (exact ? rows == wanted : rows >= wanted) return true;
    out.emplace_back(file, "/dataArray",
                     std::string("expected ") + (exact ? "exactly " : "at least ") +
                         std::to_string(wanted) + " rows, found " + std::to_string(rows));
    return false;
}

// Stops after a short table, because the fixed rows, numbers 21 to 25, are then read by index
// without a further bounds check.
Problems checkWeaponsItems(const WeaponsItemManager& t, const std::string& file) {
    Problems out;
    if (!checkRowCount(t.dataArray.size(), kWeaponsItemRows, false, file, out)) return out;
    // The coin result and the boss rewards are filed by their row, so each row must hold the
    // kind the rules file it as.
    struct FixedRow {
        int row;
        Weaponstype kind;
        // Used only in the error message, to tell the reader why this row's kind matters.
        const char* role;
    };
    static constexpr std::array<FixedRow, 5> kFixed{{
        {kCoinRow, Weaponstype::Coin, "the coin result"},
        {kBossSwordRow, Weaponstype::Weapons, "the boss weapon"},
        {kBossShoesRow, Weaponstype::Shoes, "the boss shoes"},
        {kBossShieldRow, Weaponstype::Shields, "the boss shield"},
        {kBossHelmetRow, Weaponstype::Helmets, "the boss helmet"},
    }};
    for (const FixedRow& f : kFixed) {
        Weaponstype found = t.dataArray[f.row].type;
        if (found == f.kind) continue;
        out.emplace_back(file, rowPointer(f.row, "type"),
                         "expected " + std::to_string(static_cast<int>(f.kind)) + " (this row is " +
                             f.role + "), found " + std::to_string(static_cast<int>(found)));
    }
    return out;
}

// The result of the row count is ignored on purpose of the loop's bounds: it runs over the rows
// that exist, so a short table reports both its length and its empty names.
Problems checkEmptyItems(const emptyitemmanager& t, const std::string& file) {
    Problems out;
    checkRowCount(t.dataArray.size(), kEnemyRows, false, file, out);
    for (std::size_t i = 0; i < t.dataArray.size(); ++i) {
        if (t.dataArray[i].emptyobject.empty())
            out.emplace_back(file, rowPointer(i, "emptyobject"),
                             "expected the name of an enemy template, found \"\"");
    }
    return out;
}

// Only the number of rows is checked; the contents of a talent row are not looked at here.
Problems checkTalents(const ItemManager& t, const std::string& file) {
    Problems out;
    checkRowCount(t.dataArray.size(), kRunTalentCount, false, file, out);
    return out;
}

// A skill's number selects its effect and its place in the hero's list, so they must agree.
Problems checkSkills(const shopitemManager& t, const std::string& file) {
    Problems out;
    checkRowCount(t.dataArray.size(), kSkillCount, true, file, out);
    for (std::size_t i = 0; i < t.dataArray.size(); ++i) {
        // Row 5 must hold itemId 5. Since each id equals its own row, duplicates, gaps and swapped
        // rows all fail.
        uint32_t id = t.dataArray[i].itemId;
        if (id != i)
            out.emplace_back(file, rowPointer(i, "itemId"),
                             "expected " + std::to_string(i) + ", found " + std::to_string(id));
    }
    return out;
}

// A plain function pointer, so a table's check must be a free function that takes the table and
// the file name and returns its problems.
template <class Table>
using Check = Problems (*)(const Table&, const std::string&);

// Loads a table and hands it out only when its check finds nothing.
template <class Table>
std::shared_ptr<const Table> loadChecked(engine::Resources& resources, std::string_view path,
                                         Check<Table> check) {
    auto table = resources.load<Table>(path);
    Problems problems = check(*table, engine::Resources::fileName(path));
    // Only the first problem is thrown, so the order inside a check decides which one is seen: the
    // row count comes before the single rows.
    if (!problems.empty()) throw problems.front();
    return table;
}

// The reporting counterpart of loadChecked: it runs the same check but turns each problem into
// text and throws none of them.
template <class Table>
void collect(engine::Resources& resources, std::string_view path, Check<Table> check,
             std::vector<std::string>& out) {
    try {
        auto table = resources.load<Table>(path);
        for (const auto& p : check(*table, engine::Resources::fileName(path)))
            out.push_back(p.what());
    } catch (const engine::DataError& e) {
        // A table that fails to load with a DataError becomes one message, so the tables after it
        // are still checked. Other exceptions pass through to the caller.
        out.push_back(e.what());
    }
}

}  // namespace

std::shared_ptr<const WeaponsItemManager> loadWeaponsItems(engine::Resources& resources) {
    return loadChecked<WeaponsItemManager>(resources, kWeaponsItemAsset, checkWeaponsItems);
}

std::shared_ptr<const emptyitemmanager> loadEmptyItems(engine::Resources& resources) {
    return loadChecked<emptyitemmanager>(resources, kEmptyItemAsset, checkEmptyItems);
}

std::shared_ptr<const ItemManager> loadTalents(engine::Resources& resources) {
    return loadChecked<ItemManager>(resources, kItemAsset, checkTalents);
}

std::shared_ptr<const shopitemManager> loadSkills(engine::Resources& resources) {
    return loadChecked<shopitemManager>(resources, kSkillsAsset, checkSkills);
}

// A new table needs a line here as well as its own loader, since nothing ties the two together.
// Messages come out table by table in this order.
std::vector<std::string> checkAllData(engine::Resources& resources) {
    std::vector<std::string> out;
    collect<WeaponsItemManager>(resources, kWeaponsItemAsset, checkWeaponsItems, out);
    collect<emptyitemmanager>(resources, kEmptyItemAsset, checkEmptyItems, out);
    collect<ItemManager>(resources, kItemAsset, checkTalents, out);
    collect<shopitemManager>(resources, kSkillsAsset, checkSkills, out);
    return out;
}

}  // namespace leaf
