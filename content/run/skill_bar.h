// The battle screen's skill bar: the five active-skill buttons with their cooldowns, and the row
// of 32 tool slots that show the skills bought in the shop (content/run/tool_row.h).
#pragma once

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace content {

// The first active-skill button and the first tool slot, for players that press them through
// the pointer; the others are "skill2" … "skill5" and "tool1" … "tool31", fifteen to a page
// ("page0", "page1", "page2").
inline constexpr const char* kFirstSkillButtonPath = "Canvas/skillbar/skill1";
inline constexpr const char* kFirstToolSlotPath = "Canvas/skillbar/tools/page0/tool0";

// Builds the bar on `canvas`; build it before the pages, which cover it while they are shown.
// At its first frame it hands its tool slots to the hero on "3"/"UnitRoot" and finds the shop's
// skill manager on the run controller's shop page, which starts the skills.
void buildSkillBar(engine::World& world, engine::GameObject& canvas);

}  // namespace content
