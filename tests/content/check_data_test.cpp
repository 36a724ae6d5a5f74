// The data check over the real assets, and the messages it gives for a broken tuning file, an
// enemy row without a template and a platform string that does not fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "tests/game/user_config_variable.h"
#include "tests/helpers/asset_dir.h"

namespace leafroad_test {
namespace {

std::string realAsset(const std::string& relative) {
    std::ifstream in(std::filesystem::path(LEAFROAD_SOURCE_ASSETS) / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CheckData : public ::testing::Test {
protected:
    // A copy of the real data files, for the tests that break one of them.
    void copyAssets() {
        for (const char* f : {"tuning.json", "DataAssets/EmptyItem.json", "DataAssets/Item.json",
                              "DataAssets/skills.json", "DataAssets/weaponsitem.json"})
            assets.write(f, realAsset(f));
        world.resources().setRoot(assets.path());
    }

    void replaceIn(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = realAsset(file);
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        assets.write(file, text.replace(at, from.size(), to));
    }

    std::string joined() {
        std::string all;
        for (const std::string& e : content::checkData(world)) all += e + "\n";
        return all;
    }

    AssetDir assets;
    engine::World world;
};

TEST_F(CheckData, TheShippedDataIsClean) {
    EXPECT_EQ(joined(), "");
}

TEST_F(CheckData, NamesTheFileAndFieldOfABadTuningValue) {
    copyAssets();
    replaceIn("tuning.json", "\"maxhealth\": 1000", "\"maxhealth\": \"很多\"");
    EXPECT_NE(joined().find("tuning.json: /hero/maxhealth: expected"), std::string::npos)
        << joined();
}

TEST_F(CheckData, NamesAnEnemyRowWhoseTemplateTheSceneDoesNotBuild) {
    copyAssets();
    replaceIn("DataAssets/EmptyItem.json", "\"enemy_goblin\"", "\"enemy_dragon\"");
    EXPECT_NE(
        joined().find("DataAssets/EmptyItem.json: /dataArray/1/emptyobject: \"enemy_dragon\""),
        std::string::npos)
        << joined();
}

// The platform strings are checked with the data, and the message names the member, not the
// refused value.
TEST_F(CheckData, NamesABadPlatformValueWithoutRepeatingIt) {
    assets.write("mine.json", R"({"account": {"serverUrl": "http://hidden-host"}})");
    UserConfigVariable user((assets.path() / "mine.json").string());
    const std::string all = joined();
    EXPECT_NE(all.find("mine.json: /account/serverUrl: expected an https:// address"),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("hidden-host"), std::string::npos) << all;
}

}  // namespace
}  // namespace leafroad_test
