// The platform services' configuration: the installed defaults, a user file over them, and the
// errors that name the file and the member but never repeat the value.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/json/data_error.h"
#include "game/services/platform_config.h"
#include "tests/engine/temp_dir.h"
#include "tests/game/user_config_variable.h"

namespace leafroad_test {
namespace {

// Feeds real files to readPlatformConfig and loadPlatformConfig and looks at what is merged or
// which DataError comes back. The refusal tests write one file into a fresh TempDir and read it
// over the config from valid(), so the error has to come from the file and not from the members it
// leaves out. The tests of loadPlatformConfig put a UserConfigVariable in place first, because it
// selects the user file for the load that follows.
void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// The values are positional, so changing the order of members in these structs would quietly move
// a string into the wrong one.
leaf::PlatformConfig valid() {
    return {{"desktop", "1", "2"},
            {"client", "token", "https://account.example", "cn"},
            {"https://store.example/game"},
            {0}};
}

TEST(PlatformConfig, TheInstalledFileGivesEveryString) {
    UserConfigVariable none("");
    const leaf::AdConfig ads = leaf::loadPlatformConfig().ads;
    EXPECT_FALSE(ads.channel.empty());
    EXPECT_FALSE(ads.appId.empty());
    EXPECT_FALSE(ads.placementId.empty());
    EXPECT_NO_THROW(leaf::checkPlatformConfig("installed", leaf::loadPlatformConfig()));
}

// A value that is refused may still be a secret someone mistyped: the message a person reads
// names where it is, never what it is.
TEST(PlatformConfig, AnErrorNeverRepeatsTheValue) {
    // Each text fails for a different reason: the wrong scheme, a space inside a token, letters in
    // a numeric id, and an array where a string belongs. All carry the same marker, so one search
    // covers them.
    const char* const secrets[] = {
        R"({"account": {"serverUrl": "ftp://s3cr3t-host"}})",
        R"({"account": {"clientToken": "s3cr3t token"}})",
        R"({"ads": {"appId": "s3cr3t"}})",
        R"({"account": {"region": ["s3cr3t"]}})",
    };
    for (const char* text : secrets) {
        SCOPED_TRACE(text);
        TempDir dir;
        write(dir / "platform.json", text);
        leaf::PlatformConfig config = valid();
        try {
            leaf::readPlatformConfig(dir / "platform.json", config);
            // Reached only if nothing was thrown. Without it, a file that was wrongly accepted
            // would pass the test unnoticed.
            ADD_FAILURE() << "read without an error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << e.what();
        }
    }
}

TEST(PlatformConfig, AUserFileReplacesOnlyTheMembersItHas) {
    TempDir dir;
    write(dir / "mine.json", R"({"ads": {"appId": "424242"}})");
    // The lambda limits the first UserConfigVariable to this one load, so it is gone before the
    // second one is created below.
    const leaf::PlatformConfig installed = [] {
        UserConfigVariable none("");
        return leaf::loadPlatformConfig();
    }();
    UserConfigVariable user((dir / "mine.json").string());
    const leaf::AdConfig ads = leaf::loadPlatformConfig().ads;
    EXPECT_EQ(ads.appId, "424242");
    EXPECT_EQ(ads.channel, installed.ads.channel);
    EXPECT_EQ(ads.placementId, installed.ads.placementId);
}

TEST(PlatformConfig, AFileThatCannotBeUsedIsNamedWithTheMember) {
    // One hundred thousand open brackets check that deep nesting ends in a DataError and not in an
    // exhausted stack. The string has to outlive the table, which keeps only its c_str().
    static const std::string kDeep = "{\"ads\": " + std::string(100'000, '[');
    struct Case {
        const char* text;  // null: no file at all
        const char* pointer;
    };
    // An empty pointer means that the file as a whole is at fault: absent, cut short or nested too
    // deeply. Otherwise it is the path of the offending member. The dailyMinutes rows sit just
    // outside the range of a day, since 24 * 60 = 1440 and both -1 and 1441 are refused.
    const Case cases[] = {
        {nullptr, ""},
        {R"({"ads": {"appId": "12a"}})", "/ads/appId"},
        {R"({"ads": {"placementId": ""}})", "/ads/placementId"},
        {R"({"ads": {"appId": 5}})", "/ads/appId"},
        {R"({"ads": {"appId": 100000000000000.0000000007777777111110000000004e-370}})",
         "/ads/appId"},
        {kDeep.c_str(), ""},
        {"{", ""},
        {R"({"ads": {"channel": "two words"}})", "/ads/channel"},
        {R"({"account": {"clientId": ""}})", "/account/clientId"},
        {R"({"account": {"clientToken": "tab\tinside"}})", "/account/clientToken"},
        {R"({"account": {"serverUrl": "http://plain.example"}})", "/account/serverUrl"},
        {R"({"account": {"region": 7}})", "/account/region"},
        {R"({"share": {"link": "store page"}})", "/share/link"},
        {R"({"playTime": {"dailyMinutes": -1}})", "/playTime/dailyMinutes"},
        {R"({"playTime": {"dailyMinutes": 1441}})", "/playTime/dailyMinutes"},
        {R"({"playTime": {"dailyMinutes": "60"}})", "/playTime/dailyMinutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        TempDir dir;
        const auto file = dir / "platform.json";
        if (c.text) write(file, c.text);
        leaf::PlatformConfig config = valid();
        try {
            leaf::readPlatformConfig(file, config);
            ADD_FAILURE() << "read without an error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.source(), file.string());
            EXPECT_EQ(e.pointer(), c.pointer);
        }
    }
}

// A device that never ends, a FIFO nobody writes to, a folder and a file far too long are refused
// with the reason, before anything is parsed and without waiting.
TEST(PlatformConfig, AFileThatIsNotARegularTextIsRefusedWithTheReason) {
    TempDir dir;
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that opens
    // before checking the file's type would hang this test instead of failing it.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // This is 1,048,577 spaces, one more than 1 MiB. Blank text is no valid JSON either, so the
    // reason checked below is what shows that the length was the ground for refusal.
    std::ofstream(dir / "long.json") << std::string((1 << 20) + 1, ' ');
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {{"/dev/zero", "it is a device, not a file"},
                          {dir / "fifo", "it is a pipe (FIFO), not a file"},
                          {dir.path(), "it is a folder"},
                          {dir / "long.json", "it is longer than"}};
    for (const Case& c : cases) {
        leaf::PlatformConfig config = valid();
        try {
            leaf::readPlatformConfig(c.file, config);
            ADD_FAILURE() << c.file << " read without an error";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.source(), c.file.string());
            // Only part of the detail is compared, because the text may go on after it, as "it is
            // longer than" plainly does.
            EXPECT_NE(e.detail().find(c.reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace leafroad_test
