// Mouse, finger, keyboard, gamepad and text events to the UI pointer.
#include "frontend/input_router.h"

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/elements.h"
#include "engine/ui/layout.h"
#include "engine/ui/shortcut.h"

namespace frontend {

namespace {

// Offers each SDL event to the mouse, finger, keyboard and gamepad handlers in that order and
// stops at the first that uses it. Positions become pointer presses and moves in canvas units,
// while keys and pad buttons become shortcuts pressed through the same pointer. The focused field
// decides what a key means, and after each event SDL's text input is switched to match that focus.
// State kept between events is the finger being followed, the open pads and whether the right
// trigger is held.
constexpr Sint16 kTriggerPulled = 16000, kTriggerLet = 8000;  // of 32767

// The keypad sends its own keycodes, so each digit is listed twice. No value means the key presses
// nothing, and keyboard() then reports the event as unused.
std::optional<engine::Shortcut> keyShortcut(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Shortcut::Main;
        case SDLK_1:
        case SDLK_KP_1:
            return engine::Shortcut::Skill1;
        case SDLK_2:
        case SDLK_KP_2:
            return engine::Shortcut::Skill2;
        case SDLK_3:
        case SDLK_KP_3:
            return engine::Shortcut::Skill3;
        case SDLK_4:
        case SDLK_KP_4:
            return engine::Shortcut::Skill4;
        case SDLK_5:
        case SDLK_KP_5:
            return engine::Shortcut::Skill5;
        default:
            return std::nullopt;
    }
}

std::optional<engine::Shortcut> padShortcut(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return engine::Shortcut::Main;
        case SDL_CONTROLLER_BUTTON_X:
            return engine::Shortcut::Skill1;
        case SDL_CONTROLLER_BUTTON_Y:
            return engine::Shortcut::Skill2;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return engine::Shortcut::Skill3;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return engine::Shortcut::Skill4;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool InputRouter::handle(const SDL_Event& e) {
    bool used = mouse(e) || finger(e) || keyboard(e) || pad(e);
    // A mouse leaving the window ends the hover, but not while a finger is followed, because the
    // pointer is then where the finger is.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE && !finger_)
        pointer_.leave();
    // Runs even for unused events, since a click that moves the focus and a key that ends editing
    // both arrive through the handlers above.
    syncTextInput();
    return used;
}

bool InputRouter::mouse(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            engine::CanvasPoint p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            return e.type == SDL_MOUSEBUTTONDOWN ? pointer_.down(p) : pointer_.up(p);
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            return pointer_.move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        default:
            return false;
    }
}

bool InputRouter::finger(const SDL_Event& e) {
    if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERUP && e.type != SDL_FINGERMOTION)
        return false;
    // A mouse copied as a touch (a hint some platforms set) is already handled as the mouse.
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
    // Finger positions are fractions of the canvas: x = 0.5 on the 540-unit width gives 270.
    engine::CanvasPoint p{e.tfinger.x * engine::Canvas::kWidth,
                          e.tfinger.y * engine::Canvas::kHeight};
    if (e.type == SDL_FINGERDOWN) {
        if (finger_) return false;  // a second finger does not press
        finger_ = e.tfinger.fingerId;
        return pointer_.down(p);
    }
    // Without this test, lifting a second finger would release the press the first one is still
    // holding.
    if (!finger_ || *finger_ != e.tfinger.fingerId) return false;
    if (e.type == SDL_FINGERMOTION) return pointer_.move(p);
    // Forgetting the finger lets the next touch press again.
    finger_.reset();
    bool took = pointer_.up(p);
    pointer_.leave();  // a lifted finger hovers over nothing
    return took;
}

bool InputRouter::keyboard(const SDL_Event& e) {
    // With a field focused, a typed 1 has to be text and not the first skill, so shortcuts are not
    // looked up at all.
    if (pointer_.focusedField()) return typing(e);
    // A held key repeats; a button is pressed once per press of the key.
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    if (e.key.keysym.sym == SDLK_ESCAPE) return engine::pressBack(pointer_);
    std::optional<engine::Shortcut> s = keyShortcut(e.key.keysym.sym);
    return s && engine::pressShortcut(pointer_, *s);
}

// SDL sends button and axis events only for opened controllers, so pads_ holds each handle for as
// long as the pad is plugged in.
bool InputRouter::pad(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is the device index here, the instance id in every later event.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))].reset(c);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing the entry closes the controller through its owning handle; an id that is not
            // in the map changes nothing.
            pads_.erase(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN: {
            const Uint8 b = e.cbutton.button;
            if (b == SDL_CONTROLLER_BUTTON_B || b == SDL_CONTROLLER_BUTTON_START)
                return engine::pressBack(pointer_);
            std::optional<engine::Shortcut> s = padShortcut(b);
            return s && engine::pressShortcut(pointer_, *s);
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return false;
            // The gap between the two levels keeps a wavering trigger from firing again: 17000
            // presses, a dip to 12000 changes nothing, and only after a value of 8000 or less can
            // the next 16000 press once more.
            if (!triggerHeld_ && e.caxis.value >= kTriggerPulled) {
                triggerHeld_ = true;
                return engine::pressShortcut(pointer_, engine::Shortcut::Skill5);
            }
            if (e.caxis.value <= kTriggerLet) triggerHeld_ = false;
            return false;
        default:
            return false;
    }
}

bool InputRouter::typing(const SDL_Event& e) {
    // Not null here: keyboard(), the only caller, has just checked the focus.
    engine::UiInputField* field = pointer_.focusedField();
    switch (e.type) {
        case SDL_TEXTINPUT:
            pointer_.typeText(e.text.text);
            return true;
        // The IME's unfinished text replaces the previous composition; the finished characters
        // come later as SDL_TEXTINPUT.
        case SDL_TEXTEDITING:
            pointer_.setComposition(e.edit.text);
            return true;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    // While composing, the IME takes the key itself.
                    if (field->composition.empty()) pointer_.backspace();
                    return true;
                case SDLK_v:
                    // A plain v is left alone because its character arrives separately as
                    // SDL_TEXTINPUT; handling it here as well would type it twice.
                    if ((e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) == 0) return false;
                    paste();
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_ESCAPE: {
                    // While composing, the key is the IME's; otherwise it leaves the field and
                    // presses the dialog's main or cancel button, as it would outside the field.
                    const bool composing = !field->composition.empty();
                    // The composition was examined before this call, so the choice below does not
                    // depend on what ending the edit does to it.
                    pointer_.endEditing();
                    // A repeat stops here too: a key held since before the field had focus leaves
                    // the field but presses no button.
                    if (composing || e.key.repeat) return true;
                    if (e.key.keysym.sym == SDLK_ESCAPE)
                        engine::pressBack(pointer_);
                    else
                        engine::pressShortcut(pointer_, engine::Shortcut::Main);
                    return true;
                }
                default:
                    return false;
            }
        default:
            return false;
    }
}

// SDL hands over a copy of the clipboard that the caller owns, so it is released with SDL_free
// once typeText() has read it.
void InputRouter::paste() {
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    pointer_.typeText(text);
    SDL_free(text);
}

// Acts only when SDL's state differs from the focus, which makes it cheap and harmless to call
// repeatedly.
void InputRouter::syncTextInput() {
    bool want = pointer_.focusedField() != nullptr;
    if (want && !SDL_IsTextInputActive()) {
        // Set before text input starts, so the IME already knows the place when it opens.
        placeCandidates();
        SDL_StartTextInput();
    }
    if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

// SDL wants this rectangle in window coordinates while the layout is in canvas units. Converting
// two opposite corners and subtracting them accounts for both the scale and the letterbox.
void InputRouter::placeCandidates() {
    engine::UiInputField* field = pointer_.focusedField();
    if (!renderer_ || !field) return;
    engine::UiNode node = engine::layoutOf(field->gameObject());
    int x0, y0, x1, y1;
    SDL_RenderLogicalToWindow(renderer_, node.area.x, node.area.y, &x0, &y0);
    SDL_RenderLogicalToWindow(renderer_, node.area.x + node.area.w, node.area.y + node.area.h, &x1,
                              &y1);
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_SetTextInputRect(&r);
}

}  // namespace frontend
