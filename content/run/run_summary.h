// The one line a run without a window ends with: how far the run got and how it ended.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace content {

struct RunSummary {
    bool inRun = false;  // false when the world was not on the run scene at the end
    int32_t level = 0;   // the level being fought, as the hero's level shows it
    int32_t kills = 0;   // enemies and bosses felled
    std::string ending;  // "the hero died", "ended from the menu", "still playing", ...
};

RunSummary summarizeRun(engine::World& world);

// "level 9, 36 kills, the hero died, 212.4 s of game time, 12000 frames at 5230 frames/s", or
// for a world left on another scene "on scene homepage, ...".
std::string summaryLine(const RunSummary& run, const std::string& scene, double gameSeconds,
                        int frames, double wallSeconds);

}  // namespace content
