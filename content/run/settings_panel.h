// The run's pause menu: the page "menu" with the speed and volume sliders, the continue button
// and the end button, which asks once ("endconfirm") before it settles the run; and the battle
// screen's button that opens it.
#pragma once

#include "engine/core/handle.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

inline constexpr const char* kEndRunPath = "Canvas/menu/settings/endrun";
inline constexpr const char* kEndQuestionPath = "Canvas/menu/endconfirm";
inline constexpr const char* kEndQuestionTextPath = "Canvas/menu/endconfirm/panel/text";
inline constexpr const char* kEndConfirmPath = "Canvas/menu/endconfirm/panel/yes";
inline constexpr const char* kEndCancelPath = "Canvas/menu/endconfirm/panel/no";

// Builds the open button and then the hidden menu page on `canvas`, so the page covers the
// button while it is shown. Returns the page, for the run controller's `menu`. The buttons find
// the run controller on "Main Camera" when they are pressed.
engine::ObjectHandle buildSettingsMenu(engine::World& world, engine::GameObject& canvas);

}  // namespace content
