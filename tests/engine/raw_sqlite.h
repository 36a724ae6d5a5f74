// A store file seen from outside the game: a connection of its own, as the file's last writer or
// another program would hold one, the fixtures of earlier store layouts, and the store's file
// layer set back to taking writes when a test that turns it on ends.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/fault_vfs.h"

namespace leafroad_test {

// The SQL text of tests/engine/store_layouts/`name`.
inline std::string fixture(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(LEAFROAD_SOURCE_ASSETS).parent_path() /
                                       "tests/engine/store_layouts" / name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Raw {
public:
    explicit Raw(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~Raw() { sqlite3_close(db_); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error ? error : "");
    }
    // Every row of a query, its columns joined by "|".
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {std::string("error: ") + sqlite3_errmsg(db_)};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* t = sqlite3_column_text(stmt, c);
                row += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
            out.push_back(row);
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// A store file made from the layout fixture `name`, with integer values added or replaced.
inline void plantStore(const std::filesystem::path& file, const std::string& name,
                       const std::vector<std::pair<std::string, int32_t>>& ints) {
    Raw raw(file);
    raw.exec(fixture(name));
    for (const auto& [key, value] : ints)
        raw.exec("INSERT OR REPLACE INTO prefs VALUES('" + key + "', 0, " + std::to_string(value) +
                 ")");
}

// Every other test finds the file layer taking writes, however the one holding this ends.
struct FaultLayer {
    FaultLayer() { engine::faultvfs::install(); }
    ~FaultLayer() { engine::faultvfs::set(engine::faultvfs::Fault::None); }
};

}  // namespace leafroad_test
