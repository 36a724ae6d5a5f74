// Enter and Escape in every dialog, sent through the window's event pump, offscreen, on the real
// scenes with the desktop's stand-ins: Enter presses the dialog's main button and Escape its
// cancel or close button, in a text field as well as outside it; Space spins the wheel.
#include <SDL2/SDL.h>

#include <string>

#include "content/home/hub_advert.h"
#include "content/home/hub_scene.h"
#include "content/home/lucky_wheel_page.h"
#include "content/home/skin_page.h"
#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "content/run/settings_panel.h"
#include "content/run/talent_page.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "frontend/desktop_platform.h"
#include "frontend/window_front_end.h"
#include "game/data/pref_keys.h"
#include "game/services/local_account.h"
#include "game/services/rewarded_overlay.h"
#include "render_fixture.h"
#include "tests/content/run_scene_world.h"

namespace leafroad_test {
namespace {

class DialogKeys : public RenderFixture {
protected:
    DialogKeys() : window(scene.world, setup, {540, 960}) {}

    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window.window());
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
        pump();
    }
    void type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window.window());
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        SDL_PushEvent(&e);
        pump();
    }
    void click(const char* path) {
        ASSERT_TRUE(window.pointer().click(path)) << path;
        ticks(2);
    }
    void pump() {
        EXPECT_TRUE(window.pumpEvents());
        ticks(2);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) scene.world.tick();
    }
    bool shown(const std::string& path) {
        engine::GameObject* o = scene.world.find(path);
        return o && o->activeInHierarchy();
    }
    void openHub() {
        scene.world.loadSceneNow(content::kHubScene);
        ticks(2);
    }

    RunSceneWorld scene;  // before the window and the platform, which keep a reference to it
    frontend::WindowFrontEnd window;
    frontend::DesktopPlatform platform{scene.world, 0, [](const std::string&) {}};
};

TEST_F(DialogKeys, EnterSignsInWithTheOfferedNameAndEscapeCancels) {
    scene.world.loadSceneNow(content::kTitleScene);
    ticks(3);
    ASSERT_TRUE(shown(leaf::kSignInDialogName));
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shown(leaf::kSignInDialogName));
    EXPECT_FALSE(platform.account().profile().has_value()) << "cancelled, nobody signed in";

    click(content::kLoginButtonPath);
    ASSERT_TRUE(shown(leaf::kSignInDialogName));
    key(SDLK_RETURN);
    EXPECT_FALSE(shown(leaf::kSignInDialogName));
    ASSERT_TRUE(platform.account().profile().has_value());
    EXPECT_EQ(platform.account().profile()->signedIn, 1);
}

// Typing in the field and pressing Enter there signs in with what was typed; an empty name
// greys the button and Enter leaves the dialog open.
TEST_F(DialogKeys, EnterInTheNicknameFieldSignsInWithWhatWasTyped) {
    scene.world.loadSceneNow(content::kTitleScene);
    ticks(3);
    auto* field = scene.world.findComponent<engine::UiInputField>(leaf::kSignInNicknamePath);
    ASSERT_NE(field, nullptr);
    click(leaf::kSignInNicknamePath);
    field->text.clear();
    ticks(1);
    EXPECT_EQ(scene.world.findComponent<engine::UiImage>(leaf::kSignInConfirmPath)->sprite,
              "button_grey");
    key(SDLK_RETURN);
    EXPECT_TRUE(shown(leaf::kSignInDialogName)) << "an empty name signs nobody in";
    click(leaf::kSignInNicknamePath);
    type("小叶子");
    key(SDLK_RETURN);
    EXPECT_FALSE(shown(leaf::kSignInDialogName));
    ASSERT_TRUE(platform.account().profile().has_value());
    EXPECT_EQ(platform.account().profile()->nickname, "小叶子");
}

// The code dialog: Enter in its field redeems, Enter closes the message it answers with, and
// Escape closes the dialog.
TEST_F(DialogKeys, TheCodeDialogRedeemsOnEnterAndClosesOnEscape) {
    openHub();
    click(content::kSkinEntryPath);
    click(content::kSkinCodeButtonPath);
    ASSERT_TRUE(shown(content::kCodeDialogPath));
    click(content::kCodeFieldPath);
    type("NOSUCHCODE");
    key(SDLK_RETURN);
    ASSERT_TRUE(shown(content::kSkinTipsPath));
    EXPECT_EQ(scene.world.findComponent<engine::UiText>(content::kSkinTipsTextPath)->text,
              "兑换码错误");
    key(SDLK_RETURN);
    EXPECT_FALSE(shown(content::kSkinTipsPath));
    EXPECT_TRUE(shown(content::kCodeDialogPath)) << "the dialog stays after a wrong code";
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shown(content::kCodeDialogPath));
    EXPECT_TRUE(shown(content::kSkinPagePath)) << "one Escape closes only the dialog";
}

// The advert page: Escape skips it without the reward; once a view has paid, Enter closes it.
TEST_F(DialogKeys, EscapeSkipsTheAdvertAndEnterClosesAPaidOne) {
    openHub();
    ticks(2);
    click(content::kHubAdvertPath);
    ASSERT_TRUE(shown(leaf::kAdOverlayName));
    key(SDLK_RETURN);
    EXPECT_TRUE(shown(leaf::kAdOverlayName)) << "Enter does not skip a view";
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shown(leaf::kAdOverlayName));
    ticks(6 * 60);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 0);

    click(content::kHubAdvertPath);
    ticks(5 * 60 + 2);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 1000);
    key(SDLK_RETURN);
    EXPECT_FALSE(shown(leaf::kAdOverlayName));
}

TEST_F(DialogKeys, SpaceSpinsTheWheel) {
    scene.store->setInt(leaf::prefkey::gold_leaf, 100);
    openHub();
    click(content::kWheelEntryPath);
    key(SDLK_SPACE);
    EXPECT_EQ(scene.store->getInt(leaf::prefkey::gold_leaf), 0) << "a spin was paid for";
    EXPECT_EQ(scene.world.sceneName(), content::kHubScene) << "the hub's own start stays covered";
}

// The pause menu's question: Escape goes back to the menu, Enter ends the run.
TEST_F(DialogKeys, TheEndQuestionCancelsOnEscapeAndEndsOnEnter) {
    scene.load();
    click(content::kFirstOfferPath);
    key(SDLK_ESCAPE);
    ASSERT_TRUE(shown("Canvas/menu"));
    click(content::kEndRunPath);
    ASSERT_TRUE(shown(content::kEndQuestionPath));
    key(SDLK_ESCAPE);
    EXPECT_FALSE(shown(content::kEndQuestionPath));
    EXPECT_TRUE(shown("Canvas/menu"));
    click(content::kEndRunPath);
    key(SDLK_RETURN);
    EXPECT_FALSE(shown("Canvas/menu"));
    EXPECT_TRUE(shown("Canvas/deadpage"));
}

}  // namespace
}  // namespace leafroad_test
