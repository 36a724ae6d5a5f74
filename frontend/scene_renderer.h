// One frame of the game on an SDL renderer: the letterbox, the world, then the UI, all in canvas
// units (540 x 960). The window and the screenshot both draw through it.
#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/sprite_catalogue.h"
#include "frontend/painter.h"
#include "frontend/sprite_textures.h"
#include "frontend/text_renderer.h"

namespace engine {
class World;
class UiPointer;
class Log;
}  // namespace engine

namespace frontend {

struct RenderSetup {
    const engine::SpriteCatalogue* sprites = nullptr;
    std::filesystem::path textFont;
    engine::Log* log = nullptr;  // hears of missing sprites
    // A line along the canvas's bottom edge naming the keys that work on the page shown
    // (frontend/key_hint.h); only a desktop window asks for it, since a phone or a screenshot
    // has no keyboard.
    bool keyHint = false;
};

class SceneRenderer {
public:
    // Throws FrontendError when the text font cannot be opened.
    SceneRenderer(SDL_Renderer* renderer, const RenderSetup& setup);

    // Draws the frame; the caller presents it.
    void draw(const engine::World& world, const engine::UiPointer* pointer = nullptr);

    TextRenderer& text() { return text_; }
    SpriteTextures& sprites() { return sprites_; }

private:
    void drawKeyHint(float outputScale, const engine::UiPointer* pointer);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextRenderer text_;
    Painter painter_;
    bool keyHint_;
};

}  // namespace frontend
