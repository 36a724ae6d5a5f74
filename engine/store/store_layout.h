// The tables of prefs.sqlite, one step per version of their layout. A store records the version
// it was brought to in SQLite's user_version; opening runs the steps it has not had yet, in one
// transaction. A new table is one more line here: its CREATE TABLE, nothing else.
#pragma once

#include <iterator>
#include <string_view>

namespace engine {

struct LayoutStep {
    // What the step brings in, for the message when it cannot be run.
    const char* what;
    const char* sql;
};

// Floats are kept as their IEEE-754 bit pattern in an INTEGER: SQLite turns a NaN into NULL when
// it is bound as a double, and the bits bring every float back exactly. Rows that cannot be read
// are moved, whole and as they were, to "unreadable", where each refusal has a row id of its own
// and nothing ever writes over it.
//
// Stores made before the version was kept have user_version 0 and one of the first two layouts;
// the steps say IF NOT EXISTS, so either comes through both.
inline constexpr const char* kValuesTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// Made again whenever something else has taken its name (see SqliteStore::upgradeLayout).
inline constexpr const char* kAsideTable =
    "CREATE TABLE IF NOT EXISTS unreadable("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL, type, value, reason TEXT)";

// Values whose key starts with kHistoryPrefix (the runs played, one a key) are kept in a table
// of their own, so a store of many runs reads its progress apart from them; they are values like
// any other to the cache and commit with the frame's other writes.
inline constexpr const char* kHistoryTable =
    "CREATE TABLE IF NOT EXISTS history("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
inline constexpr std::string_view kHistoryPrefix = "history/";

inline constexpr LayoutStep kLayoutSteps[] = {
    {"the table of values", kValuesTable},            // version 1
    {"the table of values kept aside", kAsideTable},  // version 2
    {"the table of runs played", kHistoryTable},      // version 3
};

// The version a store has once every step has run.
inline constexpr int kLayoutVersion = static_cast<int>(std::size(kLayoutSteps));

}  // namespace engine
