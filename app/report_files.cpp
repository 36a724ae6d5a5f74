// A report's text files and chart pictures.
#include "app/report_files.h"

#include <SDL2/SDL_image.h>

#include <fstream>

#include "app/data_check.h"
#include "app/render_setup.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "frontend/frontend_error.h"
#include "frontend/screenshot.h"

namespace app {

// Puts a report's text and chart pictures on disk and reports trouble as FrontendError. Each chart
// gets a world of its own, which is filled, ticked once, drawn offscreen and saved as PNG.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw frontend::FrontendError("cannot write " + file.string());
}

void writeChart(const content::Chart& chart, const std::filesystem::path& file,
                const std::string& font) {
    engine::World world;
    // The setup below only points at this catalogue, so sprites has to stay alive until
    // renderOffscreen has returned.
    LoadedSprites sprites = loadSprites(world.resources().root());
    frontend::RenderSetup setup = renderSetup(font, sprites.catalogue, world);
    content::buildChart(world, chart);
    world.tick();
    frontend::SurfacePtr surface = frontend::renderOffscreen(world, setup);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw frontend::FrontendError("cannot write the chart " + file.string() + ": " +
                                      IMG_GetError());
}

}  // namespace app
