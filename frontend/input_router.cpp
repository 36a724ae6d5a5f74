// Mouse, finger, keyboard and text events to the UI pointer.
#include "frontend/input_router.h"

#include "engine/core/game_object.h"
#include "engine/ui/elements.h"
#include "engine/ui/layout.h"

namespace frontend {

bool InputRouter::handle(const SDL_Event& e) {
    bool used = mouse(e) || finger(e) || keyboard(e);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE && !finger_)
        pointer_.leave();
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
    engine::CanvasPoint p{e.tfinger.x * engine::Canvas::kWidth,
                          e.tfinger.y * engine::Canvas::kHeight};
    if (e.type == SDL_FINGERDOWN) {
        if (finger_) return false;  // a second finger does not press
        finger_ = e.tfinger.fingerId;
        return pointer_.down(p);
    }
    if (!finger_ || *finger_ != e.tfinger.fingerId) return false;
    if (e.type == SDL_FINGERMOTION) return pointer_.move(p);
    finger_.reset();
    bool took = pointer_.up(p);
    pointer_.leave();  // a lifted finger hovers over nothing
    return took;
}

bool InputRouter::keyboard(const SDL_Event& e) {
    engine::UiInputField* field = pointer_.focusedField();
    if (!field) return false;
    switch (e.type) {
        case SDL_TEXTINPUT:
            pointer_.typeText(e.text.text);
            return true;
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
                    if ((e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) == 0) return false;
                    paste();
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                case SDLK_ESCAPE:
                    pointer_.endEditing();
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void InputRouter::paste() {
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    pointer_.typeText(text);
    SDL_free(text);
}

void InputRouter::syncTextInput() {
    bool want = pointer_.focusedField() != nullptr;
    if (want && !SDL_IsTextInputActive()) {
        placeCandidates();
        SDL_StartTextInput();
    }
    if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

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
