// Drawing a whole frame.
#include "frontend/scene_renderer.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "frontend/ui_painter.h"
#include "frontend/world_painter.h"

namespace frontend {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const RenderSetup& setup)
    : renderer_(renderer),
      sprites_(renderer, *setup.sprites, setup.emojiFont, setup.log),
      text_(renderer, setup.textFont),
      painter_(renderer, sprites_, text_) {}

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
    text_.endFrame();
}

}  // namespace frontend
