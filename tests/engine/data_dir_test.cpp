// Which directory the game writes to, for each way the environment can be set up.
#include "engine/store/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "engine/store/store_error.h"
#include "tests/engine/temp_dir.h"

namespace {

// Checks which directory userDataDir picks from three environment variables, that the directory
// exists afterwards, and that a StoreError comes when none can be used. The environment belongs to
// the whole process, so the fixture saves the real values before each test and restores them in
// its destructor.
constexpr const char* kVars[] = {"LEAFROAD_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Each case sets the three variables from scratch; the real values come back afterwards.
class UserDataDirTest : public ::testing::Test {
protected:
    UserDataDirTest() {
        for (const char* v : kVars) {
            const char* old = getenv(v);
            // Copied at once, because the pointer from getenv may not survive a later setenv. An
            // unset variable is kept apart from an empty one.
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
    }
    ~UserDataDirTest() override {
        // `saved_` was filled in the order of kVars, so the indexes match.
        for (size_t i = 0; i < saved_.size(); ++i) set(kVars[i], saved_[i]);
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    leafroad_test::TempDir dir_;

private:
    std::vector<std::optional<std::string>> saved_;
};

struct EnvCase {
    const char* name;
    // Relative to the scratch directory when they start with '/', literal otherwise; unset if
    // null.
    const char* leafroad;
    const char* xdg;
    const char* home;
    const char* expected;
};

const EnvCase kEnvCases[] = {
    {"own variable wins", "/mine", "/xdg", "/home", "/mine"},
    {"xdg next", nullptr, "/xdg", "/home", "/xdg/leafroad"},
    {"empty counts as unset", "", "/xdg", "/home", "/xdg/leafroad"},
    {"relative xdg ignored", nullptr, "relative", "/home", "/home/.local/share/leafroad"},
    {"home last", nullptr, nullptr, "/home", "/home/.local/share/leafroad"},
};

TEST_F(UserDataDirTest, ChoosesByPrecedenceAndCreatesTheDirectory) {
    auto value = [&](const char* v) -> std::optional<std::string> {
        if (!v) return std::nullopt;
        // "/xdg" becomes a path inside the scratch directory, while "" and "relative" are passed
        // on unchanged.
        return v[0] == '/' ? dir_.path().string() + v : std::string(v);
    };
    for (const EnvCase& c : kEnvCases) {
        SCOPED_TRACE(c.name);
        set("LEAFROAD_DATA_DIR", value(c.leafroad));
        set("XDG_DATA_HOME", value(c.xdg));
        set("HOME", value(c.home));
        const auto got = engine::userDataDir();
        EXPECT_EQ(got, dir_.path().string() + c.expected);
        // The test creates none of these directories itself.
        EXPECT_TRUE(std::filesystem::is_directory(got));
    }
}

TEST_F(UserDataDirTest, FailsWithAMessageSayingWhatToFix) {
    for (const char* v : kVars) unsetenv(v);
    EXPECT_THROW(engine::userDataDir(), engine::StoreError);

    const auto file = dir_ / "taken";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // call.
    std::ofstream(file) << "x";
    setenv("LEAFROAD_DATA_DIR", file.c_str(), 1);
    try {
        engine::userDataDir();
        ADD_FAILURE() << "a file was accepted as the data directory";
    } catch (const engine::StoreError& e) {
        // The message must contain the path that is in the way.
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

}  // namespace
