// The title in the window front end under the offscreen video driver, pressed with mouse events
// as a player presses it: signing in through the desktop dialog, waiting for the check's 500 and
// starting reaches the hub; a cancelled sign-in leaves the login button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "content/home/hub_scene.h"
#include "content/home/title_login.h"
#include "content/home/title_scene.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "engine/ui/layout.h"
#include "frontend/desktop_platform.h"
#include "frontend/window_front_end.h"
#include "game/services/local_account.h"
#include "render_fixture.h"

namespace leafroad_test {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // one window pixel a canvas unit

class TitleWindow : public RenderFixture {
protected:
    TitleWindow() {
        world.setStore(std::make_shared<engine::MemoryStore>());
        world.log().setCapture(true);
        content::registerScenes(world);
        world.loadSceneNow(content::kTitleScene);
        frames(3);
    }

    // One display frame: the queued input, a tick and a drawing.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            window.pumpEvents();
            world.tick();
            window.drawFrame();
        }
    }
    // Presses and releases the mouse over the middle of the object at `path`, then lets a
    // frame handle it. False when the object is not on screen.
    bool click(const char* path) {
        engine::GameObject* obj = world.find(path);
        if (!obj) return false;
        const engine::CanvasPoint at = engine::layoutOf(*obj).centre();
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window.window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            SDL_PushEvent(&e);
        }
        frames(1);
        return true;
    }
    void type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window.window());
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
        frames(1);
    }
    bool shown(const char* path) { return world.find(path) != nullptr; }

    engine::World world;
    frontend::WindowFrontEnd window{world, setup, {kWidth, kHeight}};
    frontend::DesktopPlatform platform{world, 0, [](const std::string&) {}};
};

TEST_F(TitleWindow, SigningInAndStartingReachesTheHub) {
    ASSERT_TRUE(shown(leaf::kSignInDialogName));
    EXPECT_FALSE(shown(content::kStartButtonPath));
    // The field holds a suggested name; the player adds to it.
    ASSERT_TRUE(click(leaf::kSignInNicknamePath));
    type("二号");
    ASSERT_TRUE(click(leaf::kSignInConfirmPath));
    for (int i = 0; i < 10 && !shown(content::kStartButtonPath); ++i) frames(1);
    ASSERT_TRUE(shown(content::kStartButtonPath)) << "the check's 500 shows the start";
    EXPECT_FALSE(shown(leaf::kSignInDialogName));
    EXPECT_FALSE(shown(content::kLoginButtonPath));
    EXPECT_TRUE(shown(content::kLogoutButtonPath));
    const auto& log = world.log().captured();
    EXPECT_NE(std::find(log.begin(), log.end(), "code: 500 error Message: 允许游戏"), log.end());
    EXPECT_NE(world.store().getString(leaf::kLocalProfileKey).value_or("").find("旅人二号"),
              std::string::npos);

    ASSERT_TRUE(click(content::kStartButtonPath));
    frames(2);
    EXPECT_EQ(world.sceneName(), content::kHubScene);
}

TEST_F(TitleWindow, ACancelledSignInLeavesTheLoginButton) {
    ASSERT_TRUE(click(leaf::kSignInCancelPath));
    frames(2);
    EXPECT_FALSE(shown(leaf::kSignInDialogName));
    EXPECT_TRUE(shown(content::kLoginButtonPath));
    EXPECT_FALSE(shown(content::kStartButtonPath));
    ASSERT_TRUE(click(content::kLoginButtonPath));
    frames(2);
    EXPECT_TRUE(shown(leaf::kSignInDialogName));
}

}  // namespace
}  // namespace leafroad_test
