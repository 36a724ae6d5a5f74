// Draws the UI over the world: each UI object in draw order, its image, its control's own look,
// its text, and any sprite, character or effect it carries.
#pragma once

#include "frontend/painter.h"

namespace engine {
class World;
class UiPointer;
}  // namespace engine

namespace frontend {

// `pointer` (optional) shows pressed buttons and the focused field's caret.
void paintUi(Painter& p, const engine::World& world, const engine::UiPointer* pointer);

}  // namespace frontend
