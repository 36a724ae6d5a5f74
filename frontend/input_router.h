// SDL input turned into UI pointer and typing events. Mouse and touch both drive the pointer and
// each press counts once: SDL copies every touch as a mouse event marked SDL_TOUCH_MOUSEID,
// which is skipped, and only the first finger down is followed.
//
// Keys and gamepad buttons press on-screen buttons through their shortcuts (engine/ui/shortcut.h):
// Escape or B closes the top page or opens the pause menu, Space, Enter or A press the page's
// main button, 1 to 5 (and the pad's X, Y, shoulders and right trigger) the five skills. In a
// text field Enter and Escape leave the field and then press as they would outside it. Pads
// come and go while the game runs; each one plugged in is opened, each one pulled out closed.
//
// With a logical size set on the renderer, SDL already maps mouse positions into canvas units
// and finger positions into fractions of the canvas, through the letterbox.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <optional>

#include "engine/ui/pointer.h"
#include "frontend/sdl_handles.h"

namespace frontend {

class InputRouter {
public:
    // With a renderer, the IME's candidate list opens beside the focused field.
    explicit InputRouter(engine::UiPointer& pointer, SDL_Renderer* renderer = nullptr)
        : pointer_(pointer), renderer_(renderer) {}

    // Returns whether the event was the pointer's or the focused field's.
    bool handle(const SDL_Event& e);
    // Text input (and with it the IME) runs only while a field has focus.
    void syncTextInput();

private:
    bool mouse(const SDL_Event& e);
    bool finger(const SDL_Event& e);
    bool keyboard(const SDL_Event& e);
    bool typing(const SDL_Event& e);
    bool pad(const SDL_Event& e);

    void placeCandidates();
    // Types the clipboard's text into the focused field, within its limit.
    void paste();

    engine::UiPointer& pointer_;
    SDL_Renderer* renderer_;
    std::optional<SDL_FingerID> finger_;
    std::map<SDL_JoystickID, GameControllerPtr> pads_;
    bool triggerHeld_ = false;  // the right trigger presses once per pull
};

}  // namespace frontend
