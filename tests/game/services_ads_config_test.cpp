// The advert bridge's configuration: the installed defaults, a user file over them, and the
// errors that name the file and the member.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/json/data_error.h"
#include "game/services/ad_config.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the configuration is read.
void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// Sets the user file's variable for one test and puts the old value back.
class UserConfigVariable {
public:
    explicit UserConfigVariable(const std::string& value) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = getenv(leaf::kPlatformConfigEnv)) old_ = old;
        setenv(leaf::kPlatformConfigEnv, value.c_str(), 1);
    }
    // An empty old_ means there was no value to put back, so the variable is removed instead of
    // being set to an empty string.
    ~UserConfigVariable() {
        if (old_.empty())
            unsetenv(leaf::kPlatformConfigEnv);
        else
            setenv(leaf::kPlatformConfigEnv, old_.c_str(), 1);
    }

private:
    std::string old_;
};

TEST(PlatformConfig, TheInstalledFileGivesEveryString) {
    // An empty value means no user file, so a variable set on the developer's machine cannot
    // change what this test reads.
    UserConfigVariable none("");
    const leaf::AdConfig ads = leaf::loadPlatformConfig().ads;
    EXPECT_FALSE(ads.channel.empty());
    EXPECT_FALSE(ads.appId.empty());
    EXPECT_FALSE(ads.placementId.empty());
}

TEST(PlatformConfig, AUserFileReplacesOnlyTheMembersItHas) {
    TempDir dir;
    write(dir / "mine.json", R"({"ads": {"appId": "424242"}})");
    // The lambda limits the guard's life to this one load. Its destructor has restored the
    // variable before the next guard sets it, so the two never overlap.
    const leaf::PlatformConfig installed = [] {
        UserConfigVariable none("");
        return leaf::loadPlatformConfig();
    }();
    UserConfigVariable user((dir / "mine.json").string());
    const leaf::AdConfig ads = leaf::loadPlatformConfig().ads;
    EXPECT_EQ(ads.appId, "424242");
    // Comparing with the installed values, not with literals, keeps the test valid when the
    // installed file changes.
    EXPECT_EQ(ads.channel, installed.ads.channel);
    EXPECT_EQ(ads.placementId, installed.ads.placementId);
}

// The pointer is empty when the file as a whole is at fault, as when it is missing or is just "{".
// Otherwise it names the member, whether its type is wrong or its text is unusable, like "12a" for
// appId.
TEST(PlatformConfig, AFileThatCannotBeUsedIsNamedWithTheMember) {
    struct Case {
        const char* text;  // null: no file at all
        const char* pointer;
    };
    const Case cases[] = {
        {nullptr, ""},
        {R"({"ads": {"appId": "12a"}})", "/ads/appId"},
        {R"({"ads": {"placementId": ""}})", "/ads/placementId"},
        {R"({"ads": {"appId": 5}})", "/ads/appId"},
        {R"({"ads": {"appId": 100000000000000.0000000007777777111110000000004e-370}})",
         "/ads/appId"},
        {"{", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        // A new folder for each case ensures that the one without a file does not find the text of
        // another.
        TempDir dir;
        const auto file = dir / "platform.json";
        if (c.text) write(file, c.text);
        // The record starts with usable values, so an error can come only from the file and not
        // from members left blank.
        leaf::PlatformConfig config{{"desktop", "1", "2"}};
        try {
            leaf::readPlatformConfig(file, config);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "read without an error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.source(), file.string());
            EXPECT_EQ(e.pointer(), c.pointer);
        }
    }
}

// A device that never ends and a folder are refused with the reason, before anything is parsed.
TEST(PlatformConfig, AFileThatIsNotARegularTextIsRefusedWithTheReason) {
    TempDir dir;
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    // Reading /dev/zero to its end would never return, so the length has to be limited during the
    // read.
    const Case cases[] = {{"/dev/zero", "it is longer than"}, {dir.path(), "it is a folder"}};
    for (const Case& c : cases) {
        leaf::PlatformConfig config{{"desktop", "1", "2"}};
        try {
            leaf::readPlatformConfig(c.file, config);
            ADD_FAILURE() << c.file << " read without an error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.source(), c.file.string());
            // Only part of the detail is compared, which leaves the rest of the message, such as
            // the limit itself, free to change.
            EXPECT_NE(e.detail().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace leafroad_test
