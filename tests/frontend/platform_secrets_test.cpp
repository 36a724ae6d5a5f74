// The platform configuration stays out of the log: a whole start with real-looking values (the
// title's sign-in and check, a share, the hub and a watched advert) writes none of them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "content/home/hub_advert.h"
#include "content/home/hub_scene.h"
#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "frontend/desktop_platform.h"
#include "game/services/local_account.h"
#include "tests/content/title_world.h"
#include "tests/engine/temp_dir.h"
#include "tests/game/user_config_variable.h"

namespace leafroad_test {
namespace {

// The order matters: the test picks the values by index when it writes the configuration and when
// it checks the clipboard.
const char* const kSecrets[] = {
    "lr8KQz2vR7mPqL1x",                             // client id
    "tk_9f3Ad71cE0b5YwQ2nM8sX4uH6jZ",               // client token
    "https://a7f3kq8z.cloud-accounts.leafroad.cn",  // server address
    "cn-mainland-1",                                // region
    "https://store.leafroad.cn/app/884120734",      // share link
    "qa-channel-7",                                 // advert channel
    "5317004921",                                   // advert application id
    "9920461357",                                   // placement id
};

TEST(PlatformSecrets, AWholeStartWritesNoConfigurationValueToTheLog) {
    TempDir dir;
    const auto file = dir / "platform.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(file) << R"({"account": {"clientId": ")" << kSecrets[0]
                        << R"(", "clientToken": ")" << kSecrets[1] << R"(", "serverUrl": ")"
                        << kSecrets[2] << R"(", "region": ")" << kSecrets[3]
                        << R"("}, "share": {"link": ")" << kSecrets[4]
                        << R"("}, "ads": {"channel": ")" << kSecrets[5] << R"(", "appId": ")"
                        << kSecrets[6] << R"(", "placementId": ")" << kSecrets[7] << R"("}})";
    // Points to the file before the title and the platform are built, so that the values are in
    // place when they start.
    UserConfigVariable user(file.string());

    TitleWorld title(nullptr);
    // Declared ahead of the platform, whose callback writes into it by reference.
    std::string clipboard;
    frontend::DesktopPlatform platform(title.scene.world, 0,
                                       [&](const std::string& text) { clipboard = text; });
    title.open();
    title.ticks(2);
    ASSERT_TRUE(title.click(leaf::kSignInConfirmPath));
    title.ticks(3);
    ASSERT_TRUE(title.click(content::kShareButtonPath));
    title.ticks(2);
    // Without this check the test could pass with a configuration that was never read.
    ASSERT_EQ(clipboard, kSecrets[4]) << "the values were in use";
    ASSERT_TRUE(title.click(content::kStartButtonPath));
    title.ticks(3);
    ASSERT_EQ(title.scene.world.sceneName(), content::kHubScene);
    ASSERT_TRUE(title.click(content::kHubAdvertPath));
    // Six seconds of ticks, one more than the five-second advert, so the view runs to its end and
    // whatever it logs is included.
    title.ticks(6 * 60);

    const auto& log = title.scene.world.log().captured();
    // An empty log would let the loops below pass without comparing anything.
    ASSERT_FALSE(log.empty());
    // Looks for each value anywhere within each line, so one embedded in a longer message is found
    // too.
    for (const char* secret : kSecrets)
        for (const std::string& line : log)
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
}

}  // namespace
}  // namespace leafroad_test
