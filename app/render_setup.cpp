// Finding the fonts for the renderer.
#include "app/render_setup.h"

#include <cstdio>

#include "engine/core/world.h"
#include "frontend/font_locator.h"

namespace app {

// Gathers what the renderer draws with; the result points at the catalogue and the world's log, so
// both must outlive it. A missing text font is thrown by the lookup, while a missing emoji font
// costs only a message.
frontend::RenderSetup renderSetup(const std::string& font, const engine::SpriteCatalogue& sprites,
                                  engine::World& world) {
    frontend::RenderSetup setup;
    setup.sprites = &sprites;
    setup.textFont = frontend::findTextFont(font);
    setup.emojiFont = frontend::findEmojiFont();
    setup.log = &world.log();
    if (!setup.emojiFont)
        std::fprintf(stderr,
                     "leafroad: no colour emoji font was found; pictures show as empty frames. "
                     "Install it with 'sudo apt-get install fonts-noto-color-emoji'.\n");
    return setup;
}

}  // namespace app
