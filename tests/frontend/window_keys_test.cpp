// Keys and gamepad buttons sent through the window's event pump, offscreen, on the real run
// scene: each opens the same pages and fires the same skills as the click it stands for, and
// only where that click would reach. A virtual pad plugged in while the game runs is heard.
#include <SDL2/SDL.h>

#include <cctype>
#include <ostream>
#include <string>
#include <variant>

#include "content/home/character_page.h"
#include "content/home/hub_scene.h"
#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "frontend/window_front_end.h"
#include "render_fixture.h"
#include "tests/content/run_scene_world.h"
#include "tests/helpers/case_names.h"

namespace leafroad_test {
namespace {

using leafroad_test::PrintTo;

// One way of pressing: a click on an object, a key, a pad button, or the right trigger pulled.
struct Click {
    const char* path;
};
struct Key {
    SDL_Keycode sym;
};
struct Pad {
    SDL_GameControllerButton button;
};
struct Trigger {};
using Input = std::variant<Click, Key, Pad, Trigger>;

std::string describe(const Input& in) {
    if (auto* c = std::get_if<Click>(&in)) return std::string("click ") + c->path;
    if (auto* k = std::get_if<Key>(&in)) return std::string("key ") + SDL_GetKeyName(k->sym);
    if (auto* p = std::get_if<Pad>(&in))
        return std::string("pad ") + SDL_GameControllerGetStringForButton(p->button);
    return "right trigger";
}

constexpr const char* kTalent = "Canvas/tianfu/Talentbox/skill1";
constexpr const char* kMenu = "Canvas/menu";

class WindowKeys : public RenderFixture {
protected:
    WindowKeys() : window(scene.world, setup, {540, 960}) {
        scene.load();
        EXPECT_TRUE(window.pointer().click(kTalent));
        scene.world.tick();
    }

    void push(SDL_Event e) {
        e.key.windowID = SDL_GetWindowID(window.window());
        SDL_PushEvent(&e);
    }

    void send(const Input& in) {
        if (auto* c = std::get_if<Click>(&in)) {
            EXPECT_TRUE(window.pointer().click(c->path)) << c->path;
        } else if (auto* k = std::get_if<Key>(&in)) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = k->sym;
            push(e);
            e.type = SDL_KEYUP;
            push(e);
        } else if (auto* p = std::get_if<Pad>(&in)) {
            SDL_Event e{};
            e.type = SDL_CONTROLLERBUTTONDOWN;
            e.cbutton.button = static_cast<Uint8>(p->button);
            SDL_PushEvent(&e);
            e.type = SDL_CONTROLLERBUTTONUP;
            SDL_PushEvent(&e);
        } else {
            for (Sint16 v : {Sint16{32767}, Sint16{0}}) {
                SDL_Event e{};
                e.type = SDL_CONTROLLERAXISMOTION;
                e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
                e.caxis.value = v;
                SDL_PushEvent(&e);
            }
        }
        EXPECT_TRUE(window.pumpEvents());
        scene.world.tick();
    }

    bool shown(const char* path) {
        engine::GameObject* o = scene.world.find(path);
        return o && o->activeInHierarchy();
    }

    RunSceneWorld scene;  // before the window, which keeps a reference to its world
    frontend::WindowFrontEnd window;
};

// Opening the pause menu and closing it again, each way.
struct MenuCase {
    const char* name;
    Input open, close;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << describe(c.open) << ", then " << describe(c.close);
}

class PauseMenuKeys : public WindowKeys, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PauseMenuKeys, OpenAndCloseThePauseMenuAsClicksDo) {
    send(GetParam().open);
    ASSERT_TRUE(shown(kMenu));
    // The menu covers the skill bar, so a skill key is a click on the menu's dim and does nothing.
    send(Key{SDLK_1});
    EXPECT_FALSE(shown("Canvas/skillbar/skill1/shade"));
    send(GetParam().close);
    EXPECT_FALSE(shown(kMenu));
    EXPECT_FALSE(scene.run().pausegame);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PauseMenuKeys,
    ::testing::Values(
        MenuCase{"clicks", Click{"Canvas/menuButton"}, Click{"Canvas/menu/settings/continue"}},
        MenuCase{"escape_twice", Key{SDLK_ESCAPE}, Key{SDLK_ESCAPE}},
        MenuCase{"escape_then_enter", Key{SDLK_ESCAPE}, Key{SDLK_RETURN}},
        MenuCase{"escape_then_space", Key{SDLK_ESCAPE}, Key{SDLK_SPACE}},
        MenuCase{"pad_b_twice", Pad{SDL_CONTROLLER_BUTTON_B}, Pad{SDL_CONTROLLER_BUTTON_B}},
        MenuCase{"pad_start_then_a", Pad{SDL_CONTROLLER_BUTTON_START},
                 Pad{SDL_CONTROLLER_BUTTON_A}}),
    leafroad_test::CaseName());

// Firing one skill button, each way: its rest starts and its shade shows.
struct SkillCase {
    const char* name;
    Input press;
    int skill;
};
void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << describe(c.press) << " fires skill " << c.skill;
}

class SkillKeys : public WindowKeys, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SkillKeys, FireTheSkillAsAClickDoes) {
    const std::string shade = "Canvas/skillbar/skill" + std::to_string(GetParam().skill) + "/shade";
    for (int k = 1; k <= 5; ++k)
        ASSERT_FALSE(shown(("Canvas/skillbar/skill" + std::to_string(k) + "/shade").c_str()));
    send(GetParam().press);
    for (int k = 1; k <= 5; ++k) {
        const std::string path = "Canvas/skillbar/skill" + std::to_string(k) + "/shade";
        EXPECT_EQ(shown(path.c_str()), k == GetParam().skill) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SkillKeys,
    ::testing::Values(SkillCase{"click_1", Click{"Canvas/skillbar/skill1"}, 1},
                      SkillCase{"key_1", Key{SDLK_1}, 1}, SkillCase{"keypad_2", Key{SDLK_KP_2}, 2},
                      SkillCase{"click_3", Click{"Canvas/skillbar/skill3"}, 3},
                      SkillCase{"key_3", Key{SDLK_3}, 3}, SkillCase{"key_5", Key{SDLK_5}, 5},
                      SkillCase{"pad_x", Pad{SDL_CONTROLLER_BUTTON_X}, 1},
                      SkillCase{"pad_y", Pad{SDL_CONTROLLER_BUTTON_Y}, 2},
                      SkillCase{"pad_left_shoulder", Pad{SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, 3},
                      SkillCase{"pad_right_shoulder", Pad{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, 4},
                      SkillCase{"pad_right_trigger", Trigger{}, 5}),
    leafroad_test::CaseName());

// The shop's main button is its leave button; the chest page's back button closes it.
struct ShopCase {
    const char* name;
    Input press;
};

class ShopKeys : public WindowKeys, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopKeys, MainButtonLeavesTheShop) {
    ASSERT_TRUE(scene.playToShop(1, 120));
    send(GetParam().press);
    EXPECT_FALSE(scene.shopShown());
    EXPECT_FALSE(scene.run().pausegame);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShopKeys,
                         ::testing::Values(ShopCase{"click_leave", Click{"Canvas/shoppage/leave"}},
                                           ShopCase{"key_space", Key{SDLK_SPACE}},
                                           ShopCase{"key_return", Key{SDLK_RETURN}},
                                           ShopCase{"keypad_enter", Key{SDLK_KP_ENTER}},
                                           ShopCase{"pad_a", Pad{SDL_CONTROLLER_BUTTON_A}}),
                         leafroad_test::CaseName());

TEST_F(WindowKeys, EscapeClosesTheChestPageBeforeItOpensTheMenu) {
    ASSERT_TRUE(scene.playToShop(1, 120));
    send(Click{"Canvas/shoppage/boxbuttons/openboxButton"});
    ASSERT_TRUE(shown("Canvas/boxpage"));
    send(Key{SDLK_ESCAPE});
    EXPECT_FALSE(shown("Canvas/boxpage"));
    EXPECT_FALSE(shown(kMenu));
    EXPECT_TRUE(scene.shopShown());
}

TEST_F(WindowKeys, EscapeLeavesAHubPageByItsBackButtonAndEnterStartsARun) {
    scene.world.loadSceneNow(content::kHubScene);
    scene.world.tick();
    send(Click{content::kCharacterEntryPath});
    ASSERT_TRUE(shown(content::kCharacterPagePath));
    send(Key{SDLK_ESCAPE});
    EXPECT_FALSE(shown(content::kCharacterPagePath));
    EXPECT_EQ(scene.world.sceneName(), content::kHubScene);
    send(Key{SDLK_RETURN});  // the hub's main button starts a new run
    scene.world.tick();
    EXPECT_EQ(scene.world.sceneName(), content::kRunScene);
}

TEST_F(WindowKeys, APadPluggedInWhileTheGameRunsIsHeard) {
    // SDL drops pad input while no window has the keyboard, as an offscreen window never does.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    window.pumpEvents();  // the router hears the pad arrive and opens it
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr) << "the pad was not opened when it was plugged in";
    // A virtual pad reports a new state when the joysticks are next read.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickUpdate();
    window.pumpEvents();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 0);
    SDL_JoystickUpdate();
    window.pumpEvents();
    scene.world.tick();
    EXPECT_TRUE(shown(kMenu));
    SDL_JoystickDetachVirtual(device);
    EXPECT_TRUE(window.pumpEvents());  // the router closes the pad it had open
    EXPECT_EQ(SDL_NumJoysticks(), 0);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}

}  // namespace
}  // namespace leafroad_test
