// The desktop stand-ins behind the real title: the local profile's sign-in dialog (first launch,
// remembered, cancelled), the daily play-time rule, and the share sheet's clipboard and notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "engine/ui/elements.h"
#include "frontend/desktop_platform.h"
#include "game/services/clipboard_share.h"
#include "game/services/local_account.h"
#include "game/services/platform_config.h"
#include "game/services/play_time_rule.h"
#include "tests/content/title_world.h"

namespace leafroad_test {
namespace {

using content::kLoginButtonPath;
using content::kLogoutButtonPath;
using content::kStartButtonPath;

// One launch of the game over a store that outlives it.
class Launch {
public:
    // A limit of 0 minutes means play is not limited. The platform is built in the initialiser
    // list, before the body opens the title, so its services are in place when the title first
    // asks for them.
    explicit Launch(std::shared_ptr<engine::MemoryStore> store, int32_t dailyMinutes = 0)
        : platform(title.scene.world, dailyMinutes,
                   [this](const std::string& text) { clipboard.push_back(text); }) {
        // The store is set before the title opens, so a profile or play time saved by an earlier
        // launch can be found from the first tick.
        title.scene.store = store;
        title.scene.world.setStore(store);
        title.open();
        // Gives the sign-in time to answer, so a test can check for the dialog as soon as a Launch
        // is built.
        title.ticks(3);
    }

    // Call it while the dialog is open, since the field is looked up by its path and used at once.
    // The name replaces whatever the field held. A failed ASSERT_TRUE leaves only this helper, and
    // the calling test goes on.
    void signIn(const std::string& nickname) {
        title.scene.world.findComponent<engine::UiInputField>(leaf::kSignInNicknamePath)->text =
            nickname;
        ASSERT_TRUE(title.click(leaf::kSignInConfirmPath));
        title.ticks(3);
    }
    bool dialogShown() { return title.shown(leaf::kSignInDialogName); }

    TitleWorld title{nullptr};
    std::vector<std::string> clipboard;
    // Declared last because it is built on the title's world and its callback writes to the
    // clipboard list. Members are destroyed in reverse order, so both outlive it.
    frontend::DesktopPlatform platform;
};

TEST(DesktopAccount, TheFirstLaunchAsksForANicknameAndALaterOneRemembersIt) {
    // The store is all that the two launches share, so whatever the second one remembers must have
    // come through it.
    auto store = std::make_shared<engine::MemoryStore>();
    {
        // The inner block ends this launch completely before the later one starts.
        Launch first(store);
        ASSERT_TRUE(first.dialogShown());
        EXPECT_FALSE(first.title.shown(kStartButtonPath));
        first.signIn("  小叶子 ");
        EXPECT_FALSE(first.dialogShown());
        EXPECT_TRUE(first.title.logged("当前未登录"));
        EXPECT_FALSE(first.title.shown(kLoginButtonPath));
        EXPECT_TRUE(first.title.shown(kStartButtonPath)) << "no limit: code 500";
        EXPECT_TRUE(first.title.logged("code: 500 error Message: 允许游戏"));
    }
    Launch later(store);
    EXPECT_FALSE(later.dialogShown());
    // The later launch signs in without a dialog and still goes through the check that shows the
    // start button.
    EXPECT_TRUE(later.title.logged("已登录"));
    EXPECT_TRUE(later.title.shown(kStartButtonPath));
}

TEST(DesktopAccount, CancellingReports80002AndKeepsTheLoginButton) {
    Launch l(std::make_shared<engine::MemoryStore>());
    // The constructor has already brought the dialog up, as the store holds no profile.
    ASSERT_TRUE(l.title.click(leaf::kSignInCancelPath));
    l.title.ticks(2);
    EXPECT_FALSE(l.dialogShown());
    EXPECT_TRUE(l.title.logged("登录取消"));
    EXPECT_TRUE(l.title.logged("encounter exception:80002 message:login cancelled"));
    EXPECT_TRUE(l.title.shown(kLoginButtonPath));
    EXPECT_FALSE(l.title.shown(kStartButtonPath));
    ASSERT_TRUE(l.title.click(kLoginButtonPath));
    l.title.ticks(2);
    EXPECT_TRUE(l.dialogShown()) << "the player can try again";
}

// What the player types is trimmed and cut to 36 bytes (twelve Chinese characters) at a whole
// character; nothing but blanks keeps the dialog open.
TEST(DesktopAccount, TheNicknameIsTrimmedAndCutAtAWholeCharacter) {
    // "叶" takes three bytes in UTF-8, so twelve of them fill the 36 bytes exactly.
    auto leaves = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "叶";
        return s;
    };
    struct Case {
        std::string typed;
        std::string stored;  // empty: the dialog stays and nothing is stored
    };
    // With the leading "a", eleven leaves make 1 + 33 = 34 bytes. A twelfth would end at 37, so it
    // is dropped whole and the name stays two bytes under the limit.
    const Case cases[] = {
        {"", ""},
        {" \t ", ""},
        {"  小叶子 ", "小叶子"},
        {leaves(20), leaves(12)},
        {"a" + leaves(20), "a" + leaves(11)},  // byte 36 falls inside a character
        {std::string(40, 'x'), std::string(36, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new store for each case, so no name from the case before can sign the player in.
        Launch l(std::make_shared<engine::MemoryStore>());
        l.signIn(c.typed);
        EXPECT_EQ(l.dialogShown(), c.stored.empty());
        const auto profile = l.platform.account().profile();
        // No profile counts as an empty name, so one comparison covers both outcomes.
        EXPECT_EQ(profile ? profile->nickname : "", c.stored);
    }
}

// A stored profile that cannot be used signs nobody in: it is kept aside as it was, the dialog
// asks again and the next sign-in writes a good profile.
TEST(DesktopAccount, AProfileThatCannotBeReadIsKeptAsideAndAsksAgain) {
    for (const char* stored : {"{broken", R"({"objectId": 5})", R"({"objectId": ""})", "[]"}) {
        SCOPED_TRACE(stored);
        auto store = std::make_shared<engine::MemoryStore>();
        store->setString(leaf::kLocalProfileKey, stored);
        Launch l(store);
        ASSERT_TRUE(l.dialogShown());
        ASSERT_EQ(store->keptAside().size(), 1u);
        EXPECT_EQ(store->keptAside()[0].key, leaf::kLocalProfileKey);
        EXPECT_EQ(std::get<std::string>(store->keptAside()[0].value), stored);
        l.signIn("重来");
        ASSERT_TRUE(l.platform.account().profile());
        EXPECT_EQ(l.platform.account().profile()->nickname, "重来");
    }
}

TEST(DesktopAccount, AfterALogoutTheDialogOffersTheRememberedName) {
    auto store = std::make_shared<engine::MemoryStore>();
    Launch l(store);
    l.signIn("枫叶");
    // Logging out ends the sign-in but keeps the name in the store, which is why the dialog can
    // offer it again below.
    ASSERT_TRUE(l.title.click(kLogoutButtonPath));
    l.title.ticks(2);
    EXPECT_FALSE(l.title.shown(kStartButtonPath));
    ASSERT_TRUE(l.title.click(kLoginButtonPath));
    l.title.ticks(2);
    ASSERT_TRUE(l.dialogShown()) << "signed out: no silent sign-in";
    EXPECT_EQ(
        l.title.scene.world.findComponent<engine::UiInputField>(leaf::kSignInNicknamePath)->text,
        "枫叶");
    // A second launch over the same store: the signed-out state was saved, so the remembered name
    // alone does not sign the player in.
    Launch next(store);
    EXPECT_TRUE(next.dialogShown()) << "a logout lasts across launches";
}

// A day's limit: play is allowed while time is left, refused once it is spent (also across
// launches), and a new day starts again from nothing.
TEST(DesktopPlayTime, TheDailyLimitAllowsPlayOnlyWhileTimeIsLeft) {
    struct Case {
        const char* stored;  // the day's count before the launch
        int code;
    };
    const std::string today = leaf::PlayTimeRule::localDay();
    // The limit is one minute and the count is in seconds: 59 leaves a second and gives 500, while
    // 60 is spent and gives 1030. A negative number or text that is no number does not block play.
    for (const Case& c : {Case{"", 500}, Case{"59", 500}, Case{"60", 1030}, Case{"4000", 1030},
                          Case{"-5", 500}, Case{"x", 500}}) {
        SCOPED_TRACE(c.stored);
        auto store = std::make_shared<engine::MemoryStore>();
        // The saved form is the day, a space and the seconds. The first case leaves the key unset,
        // as on a first launch.
        if (*c.stored) store->setString(leaf::kPlayTimeKey, today + " " + c.stored);
        Launch l(store, 1);
        l.signIn("限时");
        EXPECT_TRUE(l.title.logged("code: " + std::to_string(c.code) + " error Message: " +
                                   (c.code == 500 ? "允许游戏" : "今日游戏时间已用完")));
        // The start button and the notice exclude each other: whichever way the check goes,
        // exactly one of them shows.
        EXPECT_EQ(l.title.shown(kStartButtonPath), c.code == 500);
        EXPECT_EQ(l.title.shown(leaf::kPlayTimeNoticeName), c.code != 500);
    }
    auto yesterday = std::make_shared<engine::MemoryStore>();
    // The same 4000 seconds are refused above under today's date, so only the day makes the
    // difference.
    yesterday->setString(leaf::kPlayTimeKey, "2000-01-01 4000");
    Launch l(yesterday, 1);
    l.signIn("新的一天");
    EXPECT_TRUE(l.title.shown(kStartButtonPath));
}

TEST(DesktopPlayTime, TheLimitIsReportedWhenItRunsOutDuringPlay) {
    auto store = std::make_shared<engine::MemoryStore>();
    // 58 of the 60 seconds are used, so play starts with two seconds left.
    store->setString(leaf::kPlayTimeKey, leaf::PlayTimeRule::localDay() + " 58");
    Launch l(store, 1);
    l.signIn("玩家");
    ASSERT_TRUE(l.title.shown(kStartButtonPath));
    EXPECT_FALSE(l.title.logged("code: 1030 error Message: 今日游戏时间已用完"));
    EXPECT_FALSE(l.title.shown(leaf::kPlayTimeNoticeName));
    // At 60 ticks a second, two seconds are 120 ticks; one more lets the limit be noticed.
    l.title.ticks(2 * 60 + 1);
    EXPECT_TRUE(l.title.logged("code: 1030 error Message: 今日游戏时间已用完"));
    // The check's own screen covers the game; its one button ends it.
    EXPECT_EQ(l.title.pointer.hitTest({270, 900}),
              l.title.scene.world.find(leaf::kPlayTimeNoticeName));
    ASSERT_TRUE(l.title.click("PlayTimeNotice/quit"));
    EXPECT_TRUE(l.title.scene.world.quitRequested());
    // The time played was written back to the store: 58 + 2 = 60, under today's date.
    EXPECT_EQ(store->getString(leaf::kPlayTimeKey), leaf::PlayTimeRule::localDay() + " 60");
}

TEST(DesktopShare, TheLinkGoesToTheClipboardAFrameLaterWithANotice) {
    Launch l(std::make_shared<engine::MemoryStore>());
    l.signIn("分享者");
    ASSERT_TRUE(l.title.click(content::kShareButtonPath));
    // Checked before any further tick, to show that the click alone copies nothing.
    EXPECT_TRUE(l.clipboard.empty()) << "the sheet opens a frame later";
    EXPECT_FALSE(l.title.shown(leaf::kShareNoticeName));
    l.title.ticks(1);
    EXPECT_EQ(l.clipboard, std::vector<std::string>{leaf::loadPlatformConfig().share.link});
    ASSERT_TRUE(l.title.shown(leaf::kShareNoticeName));
    // The notice's whole time at 60 ticks a second, with two ticks to spare for its removal.
    l.title.ticks(static_cast<int>(leaf::kShareNoticeSeconds * 60) + 2);
    EXPECT_FALSE(l.title.shown(leaf::kShareNoticeName));
}

}  // namespace
}  // namespace leafroad_test
