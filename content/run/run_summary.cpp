// Reading how far a run got from the run controller and the hero.
#include "content/run/run_summary.h"

#include <cstdio>

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace content {

// Finds the run controller and the hero by scene path and returns the defaults, with inRun false,
// if either is absent. The ending is the first case that fits, so the order matters: a dead hero
// is reported as such even with the settlement page up, and an ended run comes before level 0, the
// reward page and the shop.
RunSummary summarizeRun(engine::World& world) {
    RunSummary s;
    auto* run = world.findComponent<leaf::gamecontrol>(leaf::scenepath::kRunControl);
    auto* hero = world.findComponent<leaf::playerFSM>("3/UnitRoot");
    if (!run || !hero) return s;
    s.inRun = true;
    s.level = hero->parameter.lv;
    s.kills = run->kills;
    const engine::GameObject* settled = run->deadpage.get();
    const bool over = settled && settled->activeSelf();
    if (hero->parameter.health <= 0)
        s.ending = "the hero died";
    else if (over)
        s.ending = "ended from the menu";
    else if (run->LvNumber == 0)
        s.ending = "not begun";
    else if (run->Bossresult && run->Bossresult->activeSelf())
        s.ending = "still playing, on the boss reward";
    else if (run->shoppage && run->shoppage->activeSelf())
        s.ending = "still playing, in the shop";
    else
        s.ending = "still playing";
    return s;
}

// The head depends on inRun, while the time and frame figures are added in both cases.
std::string summaryLine(const RunSummary& run, const std::string& scene, double gameSeconds,
                        int frames, double wallSeconds) {
    std::string head;
    if (run.inRun)
        head = "level " + std::to_string(run.level) + ", " + std::to_string(run.kills) +
               (run.kills == 1 ? " kill, " : " kills, ") + run.ending;
    else
        head = "on scene " + scene;
    char tail[160];
    // Avoids dividing by zero when no wall time was measured; 12000 frames in 2.4 s give 5000.
    const double rate = wallSeconds > 0 ? frames / wallSeconds : 0;
    std::snprintf(tail, sizeof tail, ", %.1f s of game time, %d frames at %.0f frames/s",
                  gameSeconds, frames, rate);
    return head + tail;
}

}  // namespace content
