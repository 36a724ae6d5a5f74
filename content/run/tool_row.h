// The row of tool slots above the skill buttons that shows the skills bought in the shop: one
// row at any level, fifteen slots a page, and a button that turns to the next page once more
// skills are owned than one page holds.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// Where the row lies on the canvas: on the skill bar's dark strip, under the road.
inline constexpr float kToolRowTop = 790, kToolRowHeight = 32;
inline constexpr int kToolsPerPage = 15;
inline constexpr const char* kToolPagerPath = "Canvas/skillbar/tools/more";

struct ToolRow {
    std::vector<engine::ObjectHandle> slots;            // the hero's `playtools`, in order
    std::vector<engine::Ref<engine::UiText>> counters;  // its `toolnumber`
};

// Builds the row "tools" on the skill bar: pages "page0" … with their slots "tool0" …, and the
// pager "more".
ToolRow buildToolRow(engine::World& world, engine::GameObject& bar);

}  // namespace content
