// The title's sign-in over scripted services: the start-up order and what is passed, a player
// signed in at an earlier launch, the check's codes, the login and logout flows with their log
// lines and buttons, the frames the answers take, and the share text.
#include <gtest/gtest.h>

#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "game/services/platform_config.h"
#include "tests/content/title_world.h"

namespace leafroad_test {
namespace {

using content::kLoginButtonPath;
using content::kLogoutButtonPath;
using content::kShareButtonPath;
using content::kStartButtonPath;

// Each test sets what the services will answer, opens the title, then ticks the world by hand so
// that an answer lands on a known frame. The helpers build on one another: openAndAnswer waits out
// the account's first answer, openAndPlay goes on until the play button shows, and allow delivers
// one 500 report. Tests that loop over cases build their own TitleWorld and ScriptedServices for
// each case and leave the fixture's pair unopened, so no log line or button state carries over.
class TitleSignIn : public ::testing::Test {
protected:
    // Opens the title and lets the account answer; the check has not reported yet.
    void openAndAnswer() {
        title.open();
        // The wait follows the scripted delay: with the default of 1 frame it is two ticks.
        title.ticks(static_cast<int>(services.frames) + 1);
    }
    // Opens the title, signs the scripted user in and lets the check allow play.
    void openAndPlay() {
        openAndAnswer();
        // With no earlier user the title asks for a sign-in by itself; this tick leaves room for
        // that second answer before the check reports.
        title.ticks(1);
        allow();
        ASSERT_TRUE(title.shown(kStartButtonPath));
    }
    void allow(const char* message = "ok") {
        // The report is posted one frame ahead, so the tick after it is what runs the title's
        // callback.
        services.report(500, message);
        title.ticks(1);
    }

    // Declared before the services, which keep a reference to its world.
    TitleWorld title{nullptr};
    ScriptedServices services{title.scene.world};
    // The world starts with a null platform; it must have this one before open(), whose first tick
    // already calls the services.
    void SetUp() override { title.scene.world.setPlatform(&services.platform); }
};

TEST_F(TitleSignIn, StartsWithTheCheckThenTheServiceThenTheSignIn) {
    title.open();
    // The whole list is compared before the currentUser answer is due, so a login call made
    // without waiting for that answer would show here as a fourth entry.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"compliance.init", "account.init", "currentUser"}));
    const leaf::PlatformConfig config = leaf::loadPlatformConfig();
    // The check and the account service are given the same client id.
    EXPECT_EQ(services.complianceConfig.gameId, config.account.clientId);
    EXPECT_FALSE(services.complianceConfig.switchAccount);
    EXPECT_EQ(services.accountConfig.clientId, config.account.clientId);
    EXPECT_EQ(services.accountConfig.clientToken, config.account.clientToken);
    EXPECT_EQ(services.accountConfig.serverUrl, config.account.serverUrl);
    EXPECT_EQ(services.accountConfig.region, config.account.region);
    EXPECT_FALSE(title.shown(kStartButtonPath)) << "hidden until the check allows play";
    EXPECT_TRUE(title.shown(kLoginButtonPath));
    EXPECT_FALSE(title.shown(kLogoutButtonPath));
}

TEST_F(TitleSignIn, APlayerSignedInAtAnEarlierLaunchGoesStraightToTheCheck) {
    // Set before open(), because currentUser() copies the value at the moment it is called.
    services.current = storeUser("earlier");
    openAndAnswer();
    EXPECT_TRUE(title.logged("已登录"));
    EXPECT_EQ(services.calls.back(), "startup earlier true");
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "login"), 0)
        << "no sign-in screen";
    EXPECT_FALSE(title.shown(kLoginButtonPath));
    EXPECT_TRUE(title.shown(kLogoutButtonPath));
    EXPECT_FALSE(title.shown(kStartButtonPath));
    allow();
    EXPECT_TRUE(title.shown(kStartButtonPath));
}

TEST_F(TitleSignIn, OnlyCode500ShowsThePlayButtonAndEveryReportIsLogged) {
    struct Case {
        int code;
        const char* message;
        bool plays;
    };
    // 501 and -500 are near misses, so a test for "at least 500" or for the size of the number
    // alone would fail. The empty message still logs its prefix: "code: 0 error Message: " with
    // the trailing space.
    for (const Case& c : {Case{500, "允许游戏", true}, Case{1030, "今日游戏时间已用完", false},
                          Case{0, "", false}, Case{501, "x", false}, Case{-500, "y", false}}) {
        SCOPED_TRACE(c.code);
        TitleWorld t(nullptr);
        ScriptedServices s(t.scene.world);
        t.scene.world.setPlatform(&s.platform);
        t.open();
        // Long enough for the empty currentUser answer and the login answer after it, at one frame
        // each.
        t.ticks(3);  // signed in with the scripted user
        ASSERT_TRUE(t.shown(kLogoutButtonPath));
        s.report(c.code, c.message);
        t.ticks(1);
        EXPECT_EQ(t.shown(kStartButtonPath), c.plays);
        EXPECT_TRUE(t.logged("code: " + std::to_string(c.code) + " error Message: " + c.message));
    }
}

TEST_F(TitleSignIn, ASignInLogsTheUserAndStartsTheCheckForIt) {
    services.signIn = storeUser("u7");
    openAndAnswer();
    title.ticks(1);  // the sign-in's own answer
    EXPECT_TRUE(title.logged("当前未登录"));
    EXPECT_TRUE(title.logged("login success:u7"));
    // No button is clicked: the login call follows from currentUser finding nobody, and startup
    // comes last because it needs the id the login returned.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"compliance.init", "account.init", "currentUser", "login",
                                        "startup u7 true"}));
    EXPECT_FALSE(title.shown(kLoginButtonPath));
    EXPECT_TRUE(title.shown(kLogoutButtonPath));
}

TEST_F(TitleSignIn, AFailedSignInIsOnlyLoggedAndLeavesTheLoginButton) {
    struct Case {
        int code;
        bool cancelled;
    };
    // Only 80002 counts as the player cancelling and adds a second log line; the other codes log
    // just the exception line, such as "encounter exception:80001 message:failed".
    for (const Case& c : {Case{80002, true}, Case{80001, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.code);
        TitleWorld t(nullptr);
        ScriptedServices s(t.scene.world);
        t.scene.world.setPlatform(&s.platform);
        s.signIn = engine::AccountFailure{c.code, "failed"};
        t.open();
        t.ticks(3);
        EXPECT_TRUE(t.logged("encounter exception:" + std::to_string(c.code) + " message:failed"));
        EXPECT_EQ(t.logged("登录取消"), c.cancelled);
        EXPECT_TRUE(t.shown(kLoginButtonPath));
        EXPECT_FALSE(t.shown(kLogoutButtonPath));
        EXPECT_EQ(
            std::count_if(s.calls.begin(), s.calls.end(),
                          [](const std::string& call) { return call.starts_with("startup"); }),
            0);
        // The player tries again with the login button, and this time it works.
        s.signIn = storeUser("again");
        // The login call copies signIn when it is made, so the new value serves this attempt and
        // the failed one is not replayed.
        ASSERT_TRUE(t.click(kLoginButtonPath));
        t.ticks(3);
        EXPECT_EQ(s.calls.back(), "startup again true");
        EXPECT_TRUE(t.shown(kLogoutButtonPath));
    }
}

TEST_F(TitleSignIn, AfterALogoutPlayWaitsForANewSignInAndA500) {
    openAndPlay();

    ASSERT_TRUE(title.click(kLogoutButtonPath));
    // Ticks past the logout answer, since the buttons swap only once it has arrived.
    title.ticks(2);
    EXPECT_TRUE(title.shown(kLoginButtonPath));
    EXPECT_FALSE(title.shown(kStartButtonPath));
    // A report the check still sends for the player who left shows nothing.
    allow("late");
    // A 500 alone is not enough; somebody must also be signed in.
    EXPECT_FALSE(title.shown(kStartButtonPath));

    ASSERT_TRUE(title.click(kLoginButtonPath));
    // The late 500 must not be remembered either: were it kept, the play button would appear with
    // this sign-in.
    title.ticks(3);
    EXPECT_TRUE(title.shown(kLogoutButtonPath));
    EXPECT_FALSE(title.shown(kStartButtonPath)) << "signed in, but no 500 yet";
    allow();
    EXPECT_TRUE(title.shown(kStartButtonPath));
}

TEST_F(TitleSignIn, AFailedLogoutChangesNoButton) {
    services.logoutFailure = engine::AccountFailure{7, "offline"};
    openAndPlay();
    ASSERT_TRUE(title.click(kLogoutButtonPath));
    // Waits beyond the one-frame answer, so the unchanged buttons show that the failure was
    // handled and not that it is still on its way.
    title.ticks(3);
    EXPECT_TRUE(title.shown(kLogoutButtonPath));
    EXPECT_FALSE(title.shown(kLoginButtonPath));
    EXPECT_TRUE(title.shown(kStartButtonPath));
}

// The buttons change only on the frame the answer arrives, however late that is; until then the
// title stays as it was.
TEST_F(TitleSignIn, TheButtonsChangeOnTheFrameTheAnswerArrives) {
    for (const uint32_t frames : {1u, 2u, 30u}) {
        SCOPED_TRACE(frames);
        TitleWorld t(nullptr);
        ScriptedServices s(t.scene.world);
        t.scene.world.setPlatform(&s.platform);
        s.current = storeUser("slow");
        s.frames = frames;
        t.open();
        // Stops one tick short of the answer. With frames = 30 these are 29 ticks and the next one
        // delivers it; with frames = 1 there are none, as open() has already run the tick that
        // asked.
        t.ticks(static_cast<int>(frames) - 1);
        EXPECT_TRUE(t.shown(kLoginButtonPath)) << "still waiting";
        EXPECT_EQ(s.calls.back(), "currentUser");
        t.ticks(1);
        EXPECT_FALSE(t.shown(kLoginButtonPath));
        // The check is started on the same frame as the buttons change, not one later.
        EXPECT_EQ(s.calls.back(), "startup slow true");
    }
}

TEST_F(TitleSignIn, TwoPressesRunTwoFlowsThatEndTheSame) {
    // The title's own first sign-in has to fail, or there would be no login button left to press.
    services.signIn = engine::AccountFailure{80002, "cancel"};
    openAndAnswer();
    title.ticks(1);
    services.signIn = storeUser("twice");
    ASSERT_TRUE(title.click(kLoginButtonPath));
    // No tick runs between the presses, so the button is still there for the second one and
    // neither flow has its answer yet.
    ASSERT_TRUE(title.click(kLoginButtonPath));
    title.ticks(3);
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "startup twice true"), 2);
    EXPECT_FALSE(title.shown(kLoginButtonPath));
    EXPECT_TRUE(title.shown(kLogoutButtonPath));
}

TEST_F(TitleSignIn, TheShareTextIsExactlyTheConfiguredLink) {
    title.open();
    ASSERT_TRUE(title.click(kShareButtonPath));
    // Read without a tick, as the press shares at once. Comparing the whole list also rules out a
    // second share.
    EXPECT_EQ(services.shared, std::vector<std::string>{leaf::loadPlatformConfig().share.link});
}

}  // namespace
}  // namespace leafroad_test
