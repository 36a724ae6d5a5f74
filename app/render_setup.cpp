// Finding the font for the renderer.
#include "app/render_setup.h"

#include "engine/core/world.h"
#include "frontend/font_locator.h"

namespace app {

// Gathers what the renderer needs into one setup, which keeps pointers to the catalogue and the
// world's log, so both must outlive it.
frontend::RenderSetup renderSetup(const std::string& font, const engine::SpriteCatalogue& sprites,
                                  engine::World& world) {
    frontend::RenderSetup setup;
    setup.sprites = &sprites;
    setup.textFont = frontend::findTextFont(font);
    setup.log = &world.log();
    return setup;
}

}  // namespace app
