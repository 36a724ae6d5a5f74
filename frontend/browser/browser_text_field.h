// The page's own text input over the game's focused text field, so that a phone opens its
// keyboard and its IME composes there: what the player types and composes in it goes to the
// field as the desktop's text and composition events would, and Enter and Escape reach the game
// as keys. The input follows the field on screen and goes when the field loses focus.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {
class UiInputField;
class UiPointer;
}  // namespace engine

namespace frontend {

class BrowserTextField {
public:
    explicit BrowserTextField(engine::UiPointer& pointer) : pointer_(pointer) {}
    ~BrowserTextField();
    BrowserTextField(const BrowserTextField&) = delete;
    BrowserTextField& operator=(const BrowserTextField&) = delete;

    // Once a frame, before the frame's events: hands the field what was typed since the last
    // frame, then places the input over the focused field, or takes it away.
    void frame();

private:
    // Makes the field's text `typed` by removing and typing only what differs at its end, so
    // that the field's own rules (its character limit) apply as they do to typing.
    void typeInto(engine::UiInputField& field, std::string_view typed);

    engine::UiPointer& pointer_;
    engine::ObjectHandle shown_;  // the field the input stands over
    bool showing_ = false;
    std::string synced_;  // the text the field and the input last agreed on
};

}  // namespace frontend
