// The tree keeps its include rules, and the check finds the includes that break them.
#include "tests/architecture/include_rules.h"

#include <gtest/gtest.h>

#include <fstream>

namespace leaftest {
namespace {

namespace fs = std::filesystem;

// The project's rules, as docs/ARCHITECTURE.md states them.
IncludeRules projectRules() {
    // Order carries the rule here: app comes last and may include every other layer, while engine
    // comes first and may include only itself. Moving a name changes what is allowed.
    return {{"engine", "game", "content", "frontend", "app"},
            {{"engine",
              {"util", "json", "store", "core", "physics", "animation", "ui", "render", "audio",
               "platform"}},
             {"game", {"data", "ui", "combat", "run", "loot", "skills", "home", "services"}},
             // The hub shows the run's hero and begins runs and replays, the built-in player
             // plays both scenes' pages, and a simulation runs the player.
             {"content", {"tuning", "widgets", "run", "home", "player", "simulation"}}}};
}

TEST(IncludeRules, TheTreeKeepsThem) {
    const fs::path root = fs::path(LEAFROAD_SOURCE_ASSETS).parent_path();
    // All breaks go into one string, so a single failure prints the whole list instead of stopping
    // at the first.
    std::string found;
    for (const IncludeBreak& b : findIncludeBreaks(root, projectRules()))
        found += describe(b) + "\n";
    EXPECT_EQ(found, "");
}

// A scratch tree of a few files, each holding one include.
class IncludeCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so two tests of this fixture never share a
        // tree. Clearing it first drops files left by a run that ended before TearDown.
        root_ = fs::temp_directory_path() /
                ("include_rules_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& file, const std::string& includes) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << "// scratch\n" << includes;
    }
    std::vector<std::string> breaks() {
        // A smaller rule set than the project's, so these tests hold when the real order changes.
        // It leaves engine/audio out on purpose for the last test.
        IncludeRules rules{{"engine", "game"}, {{"engine", {"util", "core"}}}};
        std::vector<std::string> out;
        for (const IncludeBreak& b : findIncludeBreaks(root_, rules)) out.push_back(describe(b));
        return out;
    }
    fs::path root_;
};

TEST_F(IncludeCheck, DownwardAndOrderedIncludesPass) {
    write("game/run/a.cpp", "#include \"engine/core/world.h\"\n#include <vector>\n");
    write("engine/core/world.cpp",
          "#include \"engine/util/log.h\"\n#include \"engine/core/x.h\"\n");
    write("engine/top.h", "#include \"engine/core/world.h\"\n");
    EXPECT_TRUE(breaks().empty());
}

TEST_F(IncludeCheck, AnUpwardIncludeIsNamedWithItsLine) {
    write("engine/core/world.cpp", "#include <map>\n#include \"game/run/gamecontrol.h\"\n");
    EXPECT_EQ(breaks(), std::vector<std::string>{
                            "engine/core/world.cpp:3: includes \"game/run/gamecontrol.h\": game/ "
                            "is a layer above engine/"});
}

TEST_F(IncludeCheck, ACircleBetweenSubfoldersIsNamedOnItsUpwardSide) {
    // core comes after util in the order, so this half of the circle is allowed and only the
    // include in log.cpp is reported.
    write("engine/core/world.cpp", "#include \"engine/util/log.h\"\n");
    write("engine/util/log.cpp", "#include \"engine/core/world.h\"\n");
    EXPECT_EQ(breaks(),
              std::vector<std::string>{"engine/util/log.cpp:2: includes \"engine/core/world.h\": "
                                       "engine/core sits above engine/util"});
}

TEST_F(IncludeCheck, ASubfolderOutsideTheOrderMayIncludeOnlyItself) {
    write("engine/audio/mixer.cpp",
          "#include \"engine/audio/voice.h\"\n#include \"engine/core/world.h\"\n");
    EXPECT_EQ(breaks(),
              std::vector<std::string>{
                  "engine/audio/mixer.cpp:3: includes \"engine/core/world.h\": "
                  "engine/audio is in no sub-folder order, so it may include only itself"});
}

}  // namespace
}  // namespace leaftest
