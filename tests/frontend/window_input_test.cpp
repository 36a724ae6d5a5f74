// The window front end under the offscreen video driver: clicks through the letterbox reach the
// button beneath them, a touch counts once although SDL copies it as a mouse event, and the
// game's own quit request closes the window.
#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "frontend/window_front_end.h"
#include "render_fixture.h"

namespace {

// Feeds a real window hand-made SDL events and checks what reaches the user interface. Each test
// queues events with mouse(), finger() or its own SDL_Event, and nothing is handled until
// window.pumpEvents() drains the queue. Positions are given in canvas units of 540 by 960, and
// toWindow() turns them into window pixels for the size under test. The fixture's button adds to
// clicks, while the text tests add a field with addField() and focus it with clickField() before
// they type.
struct WindowCase {
    int width, height;
};
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class WindowInput : public leafroad_test::RenderFixture,
                    public ::testing::WithParamInterface<WindowCase> {
protected:
    WindowInput() : window(world, setup, {GetParam().width, GetParam().height}) {
        engine::GameObject& b = world.create("button");
        auto& r = b.add<engine::UiRect>();
        // With anchor and pivot at zero, x and y place the rect's top left corner, so the button
        // covers 420 to 520 across and 820 to 920 down, and (470, 870) is its middle.
        r.anchorX = r.anchorY = r.pivotX = r.pivotY = 0;
        r.x = 420, r.y = 820, r.width = 100, r.height = 100;  // near the bottom right corner
        b.add<engine::UiButton>().onClick.push_back([this] { ++clicks; });
    }

    // Where a canvas point lies in the window, letterboxed and centred.
    SDL_Point toWindow(float x, float y) const {
        float w = GetParam().width, h = GetParam().height;
        // The smaller ratio makes the whole canvas fit. At 800x600 it is min(1.48, 0.625) = 0.625,
        // so the canvas is 337.5 pixels wide with a bar of 231.25 on each side, and (470, 870)
        // lands on pixel (525, 543).
        float scale = std::min(w / 540, h / 960);
        return {static_cast<int>((w - 540 * scale) / 2 + x * scale),
                static_cast<int>((h - 960 * scale) / 2 + y * scale)};
    }

    // Only queues the event. A real mouse is sent as which 0, while SDL_TOUCH_MOUSEID marks the
    // copy SDL makes of a touch.
    void mouse(Uint32 type, SDL_Point at, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window.window());
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
    }
    // A text field in the top left of the canvas, and the mouse click that focuses it.
    engine::UiInputField& addField() {
        engine::GameObject& obj = world.create("code");
        auto& r = obj.add<engine::UiRect>();
        r.anchorX = r.anchorY = r.pivotX = r.pivotY = 0;
        r.x = 20, r.y = 20, r.width = 300, r.height = 60;
        return obj.add<engine::UiInputField>();
    }
    // Needs addField() first, whose rect holds the point (100, 50). It pumps at once, so the field
    // already has focus when the caller queues text or keys.
    void clickField() {
        SDL_Point at = toWindow(100, 50);
        mouse(SDL_MOUSEBUTTONDOWN, at, 0);
        mouse(SDL_MOUSEBUTTONUP, at, 0);
        window.pumpEvents();
    }
    void finger(Uint32 type, SDL_Point at, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = SDL_GetWindowID(window.window());
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, not pixels, so each coordinate is
        // divided by the window's size: pixel 525 of 800 becomes about 0.656.
        e.tfinger.x = static_cast<float>(at.x) / GetParam().width;
        e.tfinger.y = static_cast<float>(at.y) / GetParam().height;
        SDL_PushEvent(&e);
    }

    // Must stay above window, whose constructor takes it. Members are built in this order and
    // destroyed in reverse, so the world is there for the window's whole life.
    engine::World world;
    frontend::WindowFrontEnd window;
    int clicks = 0;
};

TEST_P(WindowInput, MouseClickThroughTheLetterboxReachesTheButton) {
    SDL_Point at = toWindow(470, 870);
    mouse(SDL_MOUSEBUTTONDOWN, at, 0);
    mouse(SDL_MOUSEBUTTONUP, at, 0);
    EXPECT_TRUE(window.pumpEvents());
    EXPECT_EQ(clicks, 1);
    // Just outside the button's left edge.
    SDL_Point beside = toWindow(410, 870);
    // The count is not reset, so it must still be 1 after this click 10 canvas units left of the
    // button.
    mouse(SDL_MOUSEBUTTONDOWN, beside, 0);
    mouse(SDL_MOUSEBUTTONUP, beside, 0);
    window.pumpEvents();
    EXPECT_EQ(clicks, 1);
    window.drawFrame();
}

TEST_P(WindowInput, AQuitAskedForByTheGameClosesTheWindow) {
    // Added after the fixture's own listener, so the final count of 1 also shows that a second
    // listener does not displace the first.
    world.find("button")->get<engine::UiButton>()->onClick.push_back(
        [this] { world.requestQuit(); });
    EXPECT_TRUE(window.pumpEvents());
    SDL_Point at = toWindow(470, 870);
    mouse(SDL_MOUSEBUTTONDOWN, at, 0);
    mouse(SDL_MOUSEBUTTONUP, at, 0);
    EXPECT_FALSE(window.pumpEvents());
    EXPECT_EQ(clicks, 1);
}

TEST_P(WindowInput, TouchAndItsMouseCopyClickOnce) {
    SDL_Point at = toWindow(470, 870);
    auto fingerDown = [&] { finger(SDL_FINGERDOWN, at, 7); };
    auto fingerUp = [&] { finger(SDL_FINGERUP, at, 7); };
    auto copyDown = [&] { mouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID); };
    auto copyUp = [&] { mouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID); };
    // SDL sends each copy just before its touch; a platform may also send them after the touch.
    const std::vector<std::function<void()>> orders[] = {
        {copyDown, fingerDown, copyUp, fingerUp},
        {fingerDown, fingerUp, copyDown, copyUp},
    };
    for (const auto& order : orders) {
        // The same window serves both orders, so the count starts afresh. All four events are
        // queued before the single pump, which must tell the copies from the touch by their mouse
        // id.
        clicks = 0;
        for (const auto& send : order) send();
        window.pumpEvents();
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(window.pointer().hovered(), nullptr);  // a lifted finger hovers nowhere
    }
}

TEST_P(WindowInput, SecondFingerDoesNotPress) {
    SDL_Point at = toWindow(470, 870);
    finger(SDL_FINGERDOWN, at, 7);
    // The second finger goes down and up away from the button while the first is still held. The
    // count of 1 means it neither clicked nor cancelled the first finger's press.
    finger(SDL_FINGERDOWN, toWindow(10, 10), 8);
    finger(SDL_FINGERUP, toWindow(10, 10), 8);
    finger(SDL_FINGERUP, at, 7);
    window.pumpEvents();
    EXPECT_EQ(clicks, 1);
}

TEST_P(WindowInput, TextInputRunsOnlyWhileAFieldHasFocus) {
    engine::UiInputField& field = addField();
    EXPECT_FALSE(SDL_IsTextInputActive());
    clickField();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    typed.text.windowID = SDL_GetWindowID(window.window());
    std::strcpy(typed.text.text, "兑换码");
    SDL_PushEvent(&typed);
    // Queued behind the text and handled in the same pump, so the text must go in before Enter
    // takes the focus away.
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.windowID = typed.text.windowID;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
    window.pumpEvents();
    EXPECT_EQ(field.text, "兑换码");
    EXPECT_FALSE(field.focused);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_P(WindowInput, PasteTypesTheClipboardIntoTheFocusedFieldWithinItsLimit) {
    engine::UiInputField& field = addField();
    // The clipboard holds ten characters and a line break. Six fit: the three Chinese ones and
    // then "ROA".
    field.maxChars = 6;
    clickField();
    ASSERT_EQ(SDL_SetClipboardText("兑换码ROAD500\n"), 0) << SDL_GetError();
    auto key = [&](SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window.window());
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        window.pumpEvents();
    };
    key(SDLK_v, KMOD_NONE);
    EXPECT_EQ(field.text, "") << "a plain v is typed text, which comes as text input";
    key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field.text, "兑换码ROA");
}

TEST_P(WindowInput, AnImeCompositionShowsUntilItIsCommittedWithinTheLimit) {
    engine::UiInputField& field = addField();
    // One character is already there, so only three of the four committed below fit and the last
    // is dropped.
    field.maxChars = 4;
    field.text = "码";
    clickField();
    const Uint32 id = SDL_GetWindowID(window.window());
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    editing.edit.windowID = id;
    std::strcpy(editing.edit.text, "duihuan");
    SDL_PushEvent(&editing);
    // Follows the composition in the same queue, so the field is already composing when the
    // backspace arrives.
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.windowID = id;
    back.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&back);
    window.pumpEvents();
    EXPECT_EQ(field.composition, "duihuan");
    EXPECT_EQ(field.text, "码") << "while composing, the IME takes the backspace";
    SDL_Event committed{};
    committed.type = SDL_TEXTINPUT;
    committed.text.windowID = id;
    std::strcpy(committed.text.text, "兑换好礼");
    SDL_PushEvent(&committed);
    window.pumpEvents();
    EXPECT_EQ(field.composition, "");
    EXPECT_EQ(field.text, "码兑换好") << "four characters, not bytes";
}

// Counts the pointer's comings and goings.
class Hover : public engine::Behaviour {
public:
    int enters = 0, exits = 0;
    bool wantsPointer() const override { return true; }
    void onPointerEnter() override { ++enters; }
    void onPointerExit() override { ++exits; }
};

TEST_P(WindowInput, TheMouseHoversWithoutAButton) {
    engine::GameObject& obj = world.create("hover");
    auto& r = obj.add<engine::UiRect>();
    r.anchorX = r.anchorY = r.pivotX = r.pivotY = 0;
    r.x = 20, r.y = 20, r.width = 200, r.height = 200;
    auto& hover = obj.add<Hover>();
    // Sends bare motion with no button event and pumps each time, so every move is judged by
    // itself. The rect spans 20 to 220 both ways: the first two points lie inside it and (400,
    // 500) lies outside.
    auto motion = [&](SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window.window());
        e.motion.x = at.x;
        e.motion.y = at.y;
        SDL_PushEvent(&e);
        window.pumpEvents();
    };
    motion(toWindow(100, 100));
    EXPECT_EQ(hover.enters, 1);
    motion(toWindow(120, 110));
    EXPECT_EQ(hover.enters, 1) << "moving within it is no new entry";
    motion(toWindow(400, 500));
    EXPECT_EQ(hover.exits, 1);
}

// 1080x1920 is exactly twice the canvas and leaves no bars, while 800x600 is wider in shape and
// puts bars at the sides, so a mapping that forgets the offset fails only there.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowInput,
                         ::testing::Values(WindowCase{1080, 1920}, WindowCase{800, 600}),
                         [](const auto& named) {
                             return std::to_string(named.param.width) + "x" +
                                    std::to_string(named.param.height);
                         });

}  // namespace
