// The record of the run in progress that the fight, the pages and the shop read and change: the
// run talents and their chest counters, the level counters, coins, kills, the inventory and the
// game speed. The run controller on "Main Camera" is one (it derives from it), so a rule that
// needs only this record reads it without knowing the controller.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "game/data/Weaponsinfo.h"
#include "game/data/run_talents.h"

namespace engine {
class World;
}

namespace leaf {

// The run talents and their chest counters (RunTalents) come first.
struct RunRecord : RunTalents {
    std::vector<Weaponsinfo> windsshowinfos;  // the pieces on the opening-results page
    int32_t weaponsNumber = 0;                // and their count
    int32_t nowempty = 0;  // enemies of the wave still alive, or 1 while a boss is pending
    int32_t coins = 0;
    int32_t kills = 0;  // enemies and bosses felled this run, for the summary of a run
    // The speed slider's factor; separate from the time scale, which only the menu changes.
    int32_t Multiplier = 1;
    bool skill3use = false;  // the lightning active skill was fired
    bool skill5use = false;  // the freeze active skill was fired
    allequipData CequipData;
    bool startgame = false;  // set by the run talent draw to start level 1
    bool pausegame = false;  // while set no level starts
    int32_t LvNumber = 0;    // the next level to start; 0 before the run begins
    int32_t EmptyNum = 0;    // enemies of the current level still to be defeated
    // Set once the run has been settled: the end-run button and the hero's death may both come,
    // and only the first pays.
    bool settled = false;
};

// The run's record on "Main Camera", or nothing outside a run.
engine::Ref<RunRecord> findRunRecord(engine::World& world);

// The game speed: sets Multiplier and has the world run as many steps of the rules a frame,
// each step one frame at speed 1, so that a faster game plays the same steps (and the same
// fight) sooner.
void setRunSpeed(RunRecord& run, engine::World& world, int32_t factor);

// The factor a step applies to movement, animation and regeneration: the part of Multiplier the
// world's extra steps do not already run, so 1 once setRunSpeed has set both.
float stepFactor(const RunRecord& run, const engine::World& world);

}  // namespace leaf
