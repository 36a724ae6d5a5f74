// Where the game looks for its data: the environment, the install beside the program, and the
// source tree only for a program inside its own build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/data_root.h"
#include "tests/engine/temp_dir.h"
#include "tests/helpers/case_names.h"

namespace {

using leafroad_test::PrintTo;

namespace fs = std::filesystem;

struct RootCase {
    const char* name;
    bool environment;   // $LEAFROAD_DATA_ROOT is set
    bool installed;     // prefix/share/leafroad/assets exists
    bool inBuild;       // the program lies in its build folder
    const char* found;  // "environment", "installed" or "source"
};

class DataRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(DataRootTest, LooksInOrder) {
    const RootCase& c = GetParam();
    leafroad_test::TempDir tmp;
    const fs::path source = tmp / "src", build = tmp / "src" / "build", prefix = tmp / "usr";
    fs::create_directories(source / "assets");
    fs::create_directories(build);
    fs::create_directories(prefix / "bin");
    if (c.installed) fs::create_directories(prefix / "share" / "leafroad" / "assets");

    engine::DataRootInputs in;
    if (c.environment) in.fromEnvironment = tmp / "chosen";
    in.executable = (c.inBuild ? build : prefix / "bin") / "leafroad";
    in.buildDir = build;
    in.sourceDir = source;

    const std::string found = c.found;
    const fs::path expected = found == "environment" ? tmp / "chosen"
                              : found == "source"    ? source
                                                     : prefix / "share" / "leafroad";
    EXPECT_EQ(fs::weakly_canonical(engine::findDataRoot(in)), fs::weakly_canonical(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Places, DataRootTest,
    ::testing::Values(RootCase{"EnvironmentFirst", true, true, true, "environment"},
                      RootCase{"InstallBesideProgram", false, true, false, "installed"},
                      RootCase{"BuildFolderUsesSource", false, false, true, "source"},
                      // An installed program never falls back on a source tree left on the disk,
                      // so its errors name the place the data should be.
                      RootCase{"InstalledWithoutData", false, false, false, "installed"}),
    leafroad_test::CaseName());

}  // namespace
