// The chest page of the run scene: the chest with its opening, the chest count, the open and
// conversion controls, the batch's result cards and the paged results window.
#pragma once

namespace engine {
class World;
}

namespace content {

struct RunUi;

// Builds the page into the run scene's chest page object (ui.boxpage), takes over the shop's
// two chest buttons (ui.openboxButton opens the page from the shop page, ui.openboxcloseButton
// becomes the page's close button) and gives the hero its "拥有:" label. Call it after the hero
// is built.
void buildChestPage(engine::World& world, const RunUi& ui);

}  // namespace content
