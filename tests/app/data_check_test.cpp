// The data check over a whole data folder: the shipped one passes, and a copy with one broken
// file is refused with a message that names the file.
#include "app/data_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/data_root.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

namespace fs = std::filesystem;

// Points the game's data root at a copy of the shipped data for one test.
class CopiedDataRoot : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path source = fs::path(LEAFROAD_SOURCE_ASSETS).parent_path();
        fs::copy(source / "assets", copy_ / "assets", fs::copy_options::recursive);
        fs::copy(source / "config", copy_ / "config", fs::copy_options::recursive);
        unsetenv("LEAFROAD_ASSETS");
        unsetenv("LEAFROAD_PLATFORM_CONFIG");
        setenv(engine::kDataRootEnv, copy_.path().c_str(), 1);
    }
    void TearDown() override { unsetenv(engine::kDataRootEnv); }

    std::string joinedErrors() {
        std::string all;
        for (const std::string& e : app::checkAllData("")) all += e + "\n";
        return all;
    }

    TempDir copy_;
};

TEST_F(CopiedDataRoot, TheShippedDataPasses) {
    EXPECT_EQ(joinedErrors(), "");
}

TEST_F(CopiedDataRoot, ATruncatedTableIsNamed) {
    const fs::path table = copy_ / "assets/DataAssets/weaponsitem.json";
    std::ifstream in(table);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::ofstream(table, std::ios::trunc) << text.substr(0, text.size() / 2);
    EXPECT_NE(joinedErrors().find("weaponsitem.json"), std::string::npos) << joinedErrors();
}

}  // namespace
}  // namespace leafroad_test
