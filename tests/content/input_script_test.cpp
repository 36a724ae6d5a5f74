// Input scripts: what a line may say and the message for each mistake, and a script replayed on
// the real run scene through the pointer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "content/home/hub_scene.h"
#include "content/home/skin_page.h"
#include "content/input_script.h"
#include "content/run/shop_page.h"
#include "content/run/talent_page.h"
#include "content/script_player.h"
#include "game/data/pref_keys.h"
#include "game/home/redemption.h"
#include "game/skills/rooltianfu.h"
#include "tests/content/run_scene_world.h"
#include "tests/engine/temp_dir.h"

namespace leafroad_test {
namespace {

using Kind = content::ScriptStep::Kind;

// One accepted line and the step it must give. A clickat case has an empty path and its point in x
// and y; click and type cases have a path and leave the point at 0, 0.
struct GoodLine {
    const char* text;
    float seconds;
    bool relative;
    Kind kind;
    const char* path;
    float x, y;
    // The default lets click and clickat cases leave the text out, and checks that such a step
    // carries none.
    const char* typed = "";
};

TEST(InputScriptParse, ReadsEachFormOfAStep) {
    // A plain time is absolute and a leading + makes it relative. Tabs, runs of blanks and a
    // trailing carriage return are dropped between words, while quotes keep blanks as they stand,
    // so "A  B" keeps both of its own. The canvas edges count as inside: y 960 and x 540 are
    // accepted.
    const GoodLine cases[] = {
        {"2.5 click Canvas/tianfu/Talentbox/skill1", 2.5f, false, Kind::Click,
         "Canvas/tianfu/Talentbox/skill1", 0, 0},
        {"12 clickat 270 480", 12, false, Kind::ClickAt, "", 270, 480},
        {"+0.2 click Canvas/equipmentbutton", 0.2f, true, Kind::Click, "Canvas/equipmentbutton", 0,
         0},
        {"\t 0   clickat\t0 960  \r", 0, false, Kind::ClickAt, "", 0, 960},
        {"+0 clickat 540 0", 0, true, Kind::ClickAt, "", 540, 0},
        {"1 click \"Canvas (1)/panel/startnewgame\"", 1, false, Kind::Click,
         "Canvas (1)/panel/startnewgame", 0, 0},
        {"1 click \"A  B\"\t", 1, false, Kind::Click, "A  B", 0, 0},
        {"1 click \"Canvas\"", 1, false, Kind::Click, "Canvas", 0, 0},
        {"+0.3 type \"Canvas (1)/box/field\" LEAF1000", 0.3f, true, Kind::Type,
         "Canvas (1)/box/field", 0, 0, "LEAF1000"},
        {"2 type F \"two words\"", 2, false, Kind::Type, "F", 0, 0, "two words"},
    };
    for (const GoodLine& c : cases) {
        SCOPED_TRACE(c.text);
        content::InputScript script = content::parseInputScript(c.text, "t.txt");
        // Fatal, because steps[0] is read next and an empty list would be indexed out of range.
        ASSERT_EQ(script.steps.size(), 1u);
        const content::ScriptStep& s = script.steps[0];
        EXPECT_EQ(s.line, 1);
        EXPECT_FLOAT_EQ(s.seconds, c.seconds);
        EXPECT_EQ(s.relative, c.relative);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.path, c.path);
        EXPECT_FLOAT_EQ(s.point.x, c.x);
        EXPECT_FLOAT_EQ(s.point.y, c.y);
        EXPECT_EQ(s.text, c.typed);
    }
}

TEST(InputScriptParse, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    content::InputScript script = content::parseInputScript(
        "# a run\n\n   \n1 click A\n  # indented comment\n+1 click B\n3 clickat 1 2", "t.txt");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].line, 4);
    EXPECT_EQ(script.steps[1].line, 6);
    EXPECT_EQ(script.steps[2].line, 7);
    // An empty script is valid and gives no steps rather than an error.
    EXPECT_EQ(content::parseInputScript("", "t.txt").steps.size(), 0u);
}

TEST(InputScriptParse, EachMistakeIsNamedByFileAndLine) {
    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad cases[] = {
        {"soon click A", "t.txt:1: the time must be a number, found \"soon\""},
        {"1.5s click A", "t.txt:1: the time must be a number, found \"1.5s\""},
        {"-1 click A", "t.txt:1: the time must not be negative"},
        {"+-1 click A", "t.txt:1: the time must not be negative"},
        {"3", "t.txt:1: a command (click, clickat or type) must follow the time"},
        {"3 press A",
         "t.txt:1: unknown command \"press\"; the commands are click, clickat and type"},
        {"3 type A", "t.txt:1: type takes a text field's path and the text"},
        {"3 type A B C", "t.txt:1: type takes a text field's path and the text"},
        {"3 click", "t.txt:1: click takes one object path"},
        {"3 click A B", "t.txt:1: click takes one object path"},
        {"3 click Canvas (1)/home", "t.txt:1: click takes one object path"},
        {"3 click \"Canvas (1)/home", "t.txt:1: a quoted path has no closing quote"},
        {"3 click \"Canvas (1)\"/home", "t.txt:1: a blank must follow the closing quote"},
        {"3 clickat 1", "t.txt:1: clickat takes two canvas coordinates"},
        {"3 clickat 1 x", "t.txt:1: y must be a number, found \"x\""},
        {"3 clickat 541 10", "t.txt:1: the point is outside the 540 x 960 canvas"},
        {"3 clickat 10 -1", "t.txt:1: the point is outside the 540 x 960 canvas"},
        {"# ok\n5 click A\n4 click B", "t.txt:3: the time goes back before the previous step's"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            content::parseInputScript(c.text, "t.txt");
            // Reached when the parser accepts the line; without it a mistake that raises no error
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const content::InputScriptError& e) {
            // rfind from position 0 can match only at the start, so this is a prefix test: the
            // message must begin with the expected words and may say more after them.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

TEST(InputScriptRead, AMissingFileIsNamed) {
    TempDir dir;
    const auto missing = dir / "none.txt";
    try {
        content::readInputScript(missing);
        ADD_FAILURE() << "no error";
    } catch (const content::InputScriptError& e) {
        // Compared whole, unlike the parse messages: the path, then the system's own reason in
        // brackets.
        EXPECT_EQ(std::string(e.what()),
                  missing.string() + ": cannot read the input script (No such file or directory)");
    }
}

// None of these is read, and none is waited on.
TEST(InputScriptRead, AFolderADeviceAFifoOrAFileFarTooLongIsNotAScript) {
    TempDir dir;
    // Opening a FIFO for reading blocks until a writer comes, and none does here, so a reader that
    // opened it first would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // 4 << 20 is 4194304, so the file is one byte over the limit. It is all one comment line,
    // which would parse to no steps, so its length is the sole reason to refuse it. The temporary
    // stream closes at the end of the statement, leaving the file whole before it is read.
    std::ofstream(dir / "long.txt") << std::string((4 << 20) + 1, '#');
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {{dir.path(), "(it is a folder, not a file)"},
                          {"/dev/zero", "(it is a device, not a file)"},
                          {dir / "fifo", "(it is a pipe (FIFO), not a file)"},
                          {dir / "long.txt", "(it is longer than 4194304 bytes)"}};
    for (const Case& c : cases) {
        try {
            content::readInputScript(c.file);
            ADD_FAILURE() << c.file << ": no error";
        } catch (const content::InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()),
                      c.file.string() + ": cannot read the input script " + c.reason);
        }
    }
}

// The same seed and script give the same run: here the second talent, pressed at 0.5 s, and the
// shop left by a click that waits for it.
TEST(InputScriptReplay, PicksTheSecondTalentAndLeavesTheShopOnTheRealRunScene) {
    RunSceneWorld scene;
    // Started before the scene loads and still read after it, so the player has to outlive the
    // load.
    content::ScriptPlayer& player = content::startScript(
        scene.world,
        content::parseInputScript(
            "0.5 click Canvas/tianfu/Talentbox/skill2\n1 click Canvas/shoppage/leave", "t.txt"));
    scene.load();
    auto* draw = scene.world.findComponent<leaf::rooltianfu>("Canvas/tianfu");
    // Noted before any tick, while the offer is still open. The two offers must differ, or the
    // icon check below could not tell the second from the first.
    const int32_t second = draw->arrays[1];
    ASSERT_NE(second, draw->arrays[0]);
    // Ends as soon as the run leaves level 0; the cap of 60 ticks makes a click that never lands
    // fail the checks below rather than loop for ever.
    for (int i = 0; i < 60 && scene.run().LvNumber == 0; ++i) scene.world.tick();
    EXPECT_EQ(player.pressed(), 1u);
    EXPECT_EQ(draw->TalentIcons->sprite, leaf::rooltianfu::iconOf(second));
    EXPECT_EQ(scene.world.find(content::kFirstOfferPath), nullptr);

    // The leave step was due at 1 s, long before the shop shows; the count stays at 1 until its
    // button is there, and the next tick presses it.
    ASSERT_TRUE(scene.playToShop(5, 60));
    EXPECT_EQ(player.pressed(), 1u) << "the leave click waits for the shop";
    scene.world.tick();
    EXPECT_EQ(player.pressed(), 2u);
    EXPECT_FALSE(scene.shopShown());
}

// Hub objects live under "Canvas (1)", so a script names them in quotes.
TEST(InputScriptReplay, AQuotedPathPressesAHubButton) {
    RunSceneWorld scene;
    content::ScriptPlayer& player = content::startScript(
        scene.world, content::parseInputScript(
                         "0.1 click \"" + std::string(content::kNewRunPath) + "\"", "t.txt"));
    scene.world.loadSceneNow(content::kHubScene);
    // Stops at the tick that leaves the hub, so the scene name checked below is the one the button
    // led to.
    for (int i = 0; i < 60 && scene.world.sceneName() == content::kHubScene; ++i)
        scene.world.tick();
    EXPECT_EQ(player.pressed(), 1u);
    EXPECT_EQ(scene.world.sceneName(), content::kRunScene);
}

// A code is typed into the redemption dialog and redeemed, as a player types it.
TEST(InputScriptReplay, TypesACodeIntoTheRedemptionDialog) {
    RunSceneWorld scene;
    // Picked by its place in the list, so reordering the codes changes the sum expected at the
    // end.
    const std::string code = leaf::loadRedemptionConfig().codes[3].code;  // 1000 gold leaves
    auto q = [](const char* path) { return "\"" + std::string(path) + "\""; };
    // The order matters: the first click opens the page that holds the code button, the second
    // opens the dialog with the field, and redeeming comes after the text is in. The paths hold
    // blanks and are quoted; the code is one word and needs no quotes.
    content::ScriptPlayer& player = content::startScript(
        scene.world,
        content::parseInputScript("0.1 click " + q(content::kSkinEntryPath) + "\n+0.1 click " +
                                      q(content::kSkinCodeButtonPath) + "\n+0.1 type " +
                                      q(content::kCodeFieldPath) + " " + code + "\n+0.1 click " +
                                      q(content::kCodeRedeemPath),
                                  "t.txt"));
    scene.world.loadSceneNow(content::kHubScene);
    // All 60 ticks are played, with no early exit, to leave time for all four steps.
    for (int i = 0; i < 60; ++i) scene.world.tick();
    // Typing counts as a press too: three clicks and one type make 4.
    EXPECT_EQ(player.pressed(), 4u);
    // An exact sum, so it also shows that the code paid once.
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 1000);
}

}  // namespace
}  // namespace leafroad_test
