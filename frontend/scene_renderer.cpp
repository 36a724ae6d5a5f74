// Drawing a whole frame.
#include "frontend/scene_renderer.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/elements.h"
#include "engine/ui/shortcut.h"
#include "frontend/key_hint.h"
#include "frontend/ui_painter.h"
#include "frontend/world_painter.h"

namespace frontend {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const RenderSetup& setup)
    : renderer_(renderer),
      sprites_(renderer, *setup.sprites, setup.log),
      text_(renderer, setup.textFont),
      painter_(renderer, sprites_, text_),
      keyHint_(setup.keyHint) {}

void SceneRenderer::draw(const engine::World& world, const engine::UiPointer* pointer) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    painter_.setOutputScale(sy);
    // The bars around the letterboxed canvas stay black; the canvas shows the sky.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    engine::WorldView view = engine::WorldView::of(world);
    painter_.rect({0, 0, engine::Canvas::kWidth, engine::Canvas::kHeight}, view.background);
    paintWorld(painter_, world);
    paintUi(painter_, world, pointer);
    if (keyHint_) drawKeyHint(sy, pointer);
    text_.endFrame();
}

void SceneRenderer::drawKeyHint(float outputScale, const engine::UiPointer* pointer) {
    // Under the skill names, faint enough not to compete with the game's own texts; too small a
    // window leaves it out rather than draw it unreadable.
    const std::optional<float> size = keyHintSize(outputScale);
    if (!size) return;
    const std::string line = keyHintText(pointer ? engine::reachableShortcuts(*pointer) : 0);
    TextBox style;
    style.size = *size;
    style.wrap = false;
    style.shadow = true;
    if (painter_.measure(line, style).x > engine::Canvas::kWidth) return;
    painter_.text(line, {0, engine::Canvas::kHeight - *size, engine::Canvas::kWidth, *size},
                  {1, 1, 1, 0.75f}, style);
}

}  // namespace frontend
