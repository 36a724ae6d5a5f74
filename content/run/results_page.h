// The paged results window of the chest page: ten result cards a page, the info panel of the
// card chosen, the page buttons and the close button.
#pragma once

#include <functional>
#include <vector>

#include "content/widgets/ui_parts.h"
#include "engine/core/handle.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

struct ResultsPage {
    engine::ObjectHandle window;  // carries leaf::openresult; hidden until results are shown
    std::vector<engine::ObjectHandle> cards;
    std::vector<engine::ObjectHandle> panels;
};

// The chest page's panel and the results window over it share one place on the canvas, below
// the bag button that stays above the page and the strip of the batch just opened.
inline constexpr Place kChestWindow{20, 176, 500, 740, 0, 0, 0, 0};  // from the top left

// Where on the canvas an info panel comes up. The chest page puts its own panels on the same
// spot, so that one panel of either kind is up at a time.
inline constexpr Place kInfoPanelSpot{40, 446, 460, 300, 0, 0, 0, 0};

// Builds the window as a child of `page`, which covers the canvas; its close button calls
// `close`.
ResultsPage buildResultsPage(engine::World& world, engine::GameObject& page,
                             std::function<void()> close);

}  // namespace content
