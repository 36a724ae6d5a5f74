// The data check over the real assets, and the messages it gives for a broken tuning file, an
// enemy row without a template and a platform string that does not fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "game/home/redemption.h"
#include "tests/game/user_config_variable.h"
#include "tests/helpers/asset_dir.h"

namespace leafroad_test {
namespace {

// Reads a shipped file from the source tree as raw bytes, in binary mode so that line endings stay
// as they are. A file that cannot be opened gives an empty string rather than a failure here;
// replaceIn then fails because its search text is absent.
std::string realAsset(const std::string& relative) {
    std::ifstream in(std::filesystem::path(LEAFROAD_SOURCE_ASSETS) / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A test that breaks a data file calls copyAssets first, which moves the world's resource root to
// the temporary directory, then replaceIn, then reads joined(). Without copyAssets the root stays
// as the world set it.
class CheckData : public ::testing::Test {
protected:
    // A copy of the real data files, for the tests that break one of them.
    void copyAssets() {
        // balance.json is not in this list, so the balance test writes it itself.
        for (const char* f : {"tuning.json", "DataAssets/EmptyItem.json", "DataAssets/Item.json",
                              "DataAssets/skills.json", "DataAssets/weaponsitem.json",
                              "DataAssets/petinfo.json", "DataAssets/skinmodels.json"})
            assets.write(f, realAsset(f));
        world.resources().setRoot(assets.path());
    }

    // Starts from the shipped text, not from the copy, so a second call on the same file would
    // drop the first change. Only the first occurrence of `from` is replaced, so it has to be
    // specific enough to hit the intended record.
    void replaceIn(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = realAsset(file);
        size_t at = text.find(from);
        // The assertion leaves only this helper; the calling test goes on with the file unbroken.
        ASSERT_NE(at, std::string::npos) << from;
        assets.write(file, text.replace(at, from.size(), to));
    }

    // Runs the whole check again on each call and ends each message with a newline, so an empty
    // string means that nothing was reported.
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
    // The file stays valid JSON with a string where a number belongs, so the type check is what
    // reports it.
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

// Indexes in the messages count from zero. Raising attackPushL to 7 puts it above the attackPushH
// of 5, and the message lands on attackPushH; dropping one of eight icons leaves 7.
TEST_F(CheckData, NamesThePlaceOfABadPetOrSkinRecord) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"DataAssets/petinfo.json", "\"icon\": \"pet_3\", \"attackPushL\": 1.0",
         "\"icon\": \"pet_3\", \"attackPushL\": 7.0",
         "DataAssets/petinfo.json: /pets/2/attackPushH: expected at least attackPushL (7), found "
         "5"},
        {"DataAssets/petinfo.json", "\"skill_01\", \"skill_06\"]", "\"skill_01\"]",
         "DataAssets/petinfo.json: /pets/4/skills: expected 8 to 8 skill icons, found 7"},
        {"DataAssets/petinfo.json", "\"pingfen\": \"SS\"", "\"pingfen\": 5",
         "DataAssets/petinfo.json: /pets/11/pingfen"},
        {"DataAssets/skinmodels.json", "\"hair\": [\"\", \"hair_spiky\"]",
         "\"hair\": [\"hair_spiky\"]",
         "DataAssets/skinmodels.json: /skins/0/hair: expected 2 entries, found 1"},
    };
    for (const Case& c : cases) {
        // Copying again for each case undoes the previous one, so the skin case does not run with
        // a broken petinfo.json.
        copyAssets();
        replaceIn(c.file, c.from, c.to);
        EXPECT_NE(joined().find(c.message), std::string::npos) << c.message << "\n" << joined();
    }
}

TEST_F(CheckData, NamesTheEntryAndFieldOfABadBalance) {
    copyAssets();
    assets.write("DataAssets/balance.json", realAsset("DataAssets/balance.json"));
    // -1 lies just below the lower end of the accepted range, 0 to 1000000.
    replaceIn("DataAssets/balance.json", "\"redrawPrice\": 200", "\"redrawPrice\": -1");
    EXPECT_NE(joined().find("DataAssets/balance.json: /skills/redrawPrice: expected a number "
                            "from 0 to 1000000, found -1"),
              std::string::npos)
        << joined();
}

TEST_F(CheckData, NamesABadRedemptionFileTheUserGave) {
    AssetDir user;
    user.write("codes.json", "{\"codes\": [{\"code\": \"ONLY\"}]}");
    const std::string path = (user.path() / "codes.json").string();
    // The lambda keeps `codes` alive just for this one check; the joined messages are returned
    // before it is destroyed.
    const std::string all = [&] {
        UserConfigVariable codes(path, leaf::kRedemptionConfigEnv);
        return joined();
    }();
    EXPECT_NE(all.find(path + ": /codes: expected exactly 11 codes, found 1"), std::string::npos)
        << all;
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
    // Searches all messages, not just the one about serverUrl, so the refused host may not turn up
    // anywhere in the output.
    EXPECT_EQ(all.find("hidden-host"), std::string::npos) << all;
}

}  // namespace
}  // namespace leafroad_test
