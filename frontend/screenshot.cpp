// Offscreen drawing and PNG output.
#include "frontend/screenshot.h"

#include <SDL2/SDL_image.h>

#include <string>

#include "engine/ui/elements.h"
#include "frontend/frontend_error.h"
#include "frontend/headless.h"
#include "frontend/sdl_session.h"

namespace frontend {

// Draws the world's current state into a surface in memory and saves such a surface as a PNG. The
// software renderer writes straight into the surface, so no window is involved. Saving runs the
// world's ticks first and so changes the world it is given, while drawing alone only reads it.
SurfacePtr renderOffscreen(const engine::World& world, const RenderSetup& setup) {
    const int w = static_cast<int>(engine::Canvas::kWidth);
    const int h = static_cast<int>(engine::Canvas::kHeight);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw FrontendError(std::string("cannot make a surface: ") + SDL_GetError());
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        throw FrontendError(std::string("cannot make the software renderer: ") + SDL_GetError());
    {
        SceneRenderer scene(renderer.get(), setup);
        scene.draw(world);
        // Drawing calls may still be queued in the renderer; presenting flushes them into the
        // surface before it is returned.
        SDL_RenderPresent(renderer.get());
    }
    return surface;
}

void writeScreenshot(engine::World& world, const RenderSetup& setup, int frames,
                     const std::filesystem::path& file) {
    // Declared first so that it outlives the surface, which must be freed before SDL shuts down.
    SdlSession session(0);
    runHeadless(world, frames);
    SurfacePtr surface = renderOffscreen(world, setup);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw FrontendError("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
}

}  // namespace frontend
