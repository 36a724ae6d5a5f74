// Data assets by path: where files are looked for, sharing of loaded tables, errors naming files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "tests/helpers/asset_dir.h"

namespace resourcestest {

// Writes small JSON files into a temporary asset folder and loads them through engine::Resources,
// checking which file a path leads to, when a loaded table is reused and what a failed load says.
// Row and Table describe the file contents, and the fixture gives each test its own folder and its
// own Resources, so nothing loaded in one test is seen by another. The last test needs no files
// and checks only how the root folder is chosen.
struct Row {
    int32_t n = 0;
};
struct Table {
    std::vector<Row> dataArray;
};
constexpr auto jsonFields(engine::json::Tag<Row>) {
    return engine::json::fields(LEAFROAD_FIELD(Row, n));
}
constexpr auto jsonFields(engine::json::Tag<Table>) {
    return engine::json::fields(LEAFROAD_FIELD(Table, dataArray));
}

}  // namespace resourcestest

namespace {

using resourcestest::Table;

class JsonResources : public testing::Test {
protected:
    // Declared before resources, whose initializer calls dir.path(); the order of these two
    // members matters.
    leafroad_test::AssetDir dir;
    engine::Resources resources{dir.path()};

    // Returns the message of a failed load, or "no error" when it succeeds, so a load that wrongly
    // passes shows up as a plain text mismatch.
    std::string errorOf(std::string_view path) {
        try {
            resources.load<Table>(path);
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(JsonResources, LoadsPathPlusJsonAndSharesTheTable) {
    dir.write("DataAssets/rows.json", R"({"dataArray":[{"n":1},{"n":2}]})");
    auto first = resources.load<Table>("DataAssets/rows");
    ASSERT_EQ(first->dataArray.size(), 2u);
    EXPECT_EQ(first->dataArray[1].n, 2);
    // Table has no operator==, so this compares what load returned, not the contents: the second
    // load must hand out the same table.
    EXPECT_EQ(resources.load<Table>("DataAssets/rows"), first);
}

TEST_F(JsonResources, MissingFileNamesTheFileAndWhereItWasLookedFor) {
    EXPECT_EQ(errorOf("DataAssets/none"), "DataAssets/none.json: cannot open file " +
                                              (dir.path() / "DataAssets/none.json").string() +
                                              " (No such file or directory)");
}

TEST_F(JsonResources, BadContentNamesFileAndPathAndIsNotKept) {
    dir.write("DataAssets/rows.json", R"({"dataArray":[{"n":1},{"n":"二"}]})");
    EXPECT_EQ(errorOf("DataAssets/rows"),
              "DataAssets/rows.json: /dataArray/1/n: expected an integer from -2147483648 to "
              "2147483647, found \"二\"");
    // Mends the file under the same path. Had the failed load left anything behind for that path,
    // the next load would not see these two good rows.
    dir.write("DataAssets/rows.json", R"({"dataArray":[{"n":1},{"n":2}]})");
    EXPECT_EQ(resources.load<Table>("DataAssets/rows")->dataArray.size(), 2u);
}

TEST_F(JsonResources, MissingFieldIsAnError) {
    dir.write("t.json", R"({"dataArray":[{}]})");
    EXPECT_EQ(errorOf("t"), "t.json: /dataArray/0: missing field \"n\"");
}

TEST_F(JsonResources, NewRootForgetsLoadedTables) {
    dir.write("t.json", R"({"dataArray":[{"n":1}]})");
    leafroad_test::AssetDir other;
    other.write("t.json", R"({"dataArray":[{"n":5}]})");
    EXPECT_EQ(resources.load<Table>("t")->dataArray[0].n, 1);
    // Both folders hold a t.json, so a table kept from the old root would still answer 1 here.
    resources.setRoot(other.path());
    EXPECT_EQ(resources.load<Table>("t")->dataArray[0].n, 5);
}

TEST(JsonResourcesRoot, EnvironmentOverridesTheSourceAssets) {
    const char* outer = getenv("LEAFROAD_ASSETS");
    // Copied before the variable is changed, since the text getenv points to may not survive that.
    // Afterwards outer serves only to tell an unset variable from an empty one.
    std::string saved = outer ? outer : "";
    unsetenv("LEAFROAD_ASSETS");
    // A new Resources is made after each change of the variable. These are EXPECT checks, so a
    // mismatch does not skip the restoring below.
    EXPECT_EQ(engine::Resources().root(), LEAFROAD_SOURCE_ASSETS);
    setenv("LEAFROAD_ASSETS", "/elsewhere/assets", 1);
    EXPECT_EQ(engine::Resources().root(), "/elsewhere/assets");
    if (outer)
        setenv("LEAFROAD_ASSETS", saved.c_str(), 1);
    else
        unsetenv("LEAFROAD_ASSETS");
}

}  // namespace
