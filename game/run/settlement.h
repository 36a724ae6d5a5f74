// The end of a run: gold leaves for the level reached, the settlement page, and the run save
// removed so the run cannot be continued.
#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace engine {
class World;
}

namespace leaf {

struct RunRecord;

// The settlement page; a part that is not set is not shown.
struct SettlementPage {
    engine::ObjectHandle deadpage;
    engine::Ref<engine::UiText> deadnumber;  // the leaves gained
    engine::Ref<engine::UiText> deadtext;    // the message
};

// The next-level number from which a run's settlement pays leaves.
int32_t firstPayingLevel(engine::World& world);

// The gold leaves a run whose next level to start is `nextLevel` (the run's LvNumber) settles for,
// with the difficulty and the leaf talent the store holds now; 0 below firstPayingLevel.
int32_t settlementLeaves(engine::World& world, int32_t nextLevel);

// Settles a run whose next level to start is `nextLevel` (the run's LvNumber): pays and records the
// leaves, grants the level skin to a run that reached it, deletes the run save, all in one commit
// of the store, and shows the page. Returns the leaves paid.
int32_t settleRun(engine::World& world, int32_t nextLevel, const SettlementPage& page);

// The same for the run `run` records, with its page, and remembered by the run's recorder in the
// same commit; the end-run button and the hero's death both come here, and only the first of
// them settles: a later call pays nothing, leaves the page as it is and returns 0.
int32_t settleRun(engine::World& world, RunRecord& run, const SettlementPage& page);

// After the settlement page's advert paid `gain` leaves: the page says so under its message.
void showAdvertPaid(const SettlementPage& page, int32_t gain);

}  // namespace leaf
