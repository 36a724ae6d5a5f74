// Keeping the results list within its capacity.
#include "game/loot/result_list.h"

#include <algorithm>
#include <iterator>

#include "game/data/run_record.h"

namespace leaf {

// Afterwards the list has its full size and the count lies within 0..kShowInfosCapacity, whatever
// count came in.
void makeRoomForResults(RunRecord& run, int32_t incoming) {
    auto& list = run.windsshowinfos;
    if (list.size() < static_cast<size_t>(kShowInfosCapacity)) list.resize(kShowInfosCapacity);
    const int32_t held = std::clamp(run.weaponsNumber, 0, kShowInfosCapacity);
    // The excess over the capacity: a full list with one incoming result gives 1. As `incoming` is
    // clamped to the capacity, this never exceeds `held`.
    const int32_t drop = held + std::clamp(incoming, 0, kShowInfosCapacity) - kShowInfosCapacity;
    if (drop > 0) {
        // Moving towards the front is sound for overlapping ranges. The places behind the new
        // count keep leftovers, which the count leaves out.
        std::move(list.begin() + drop, list.begin() + held, list.begin());
        run.weaponsNumber = held - drop;
    } else {
        run.weaponsNumber = held;
    }
}

void appendResult(RunRecord& run, const Weaponsinfo& result) {
    makeRoomForResults(run, 1);
    // The call above left at least one place free, so this index is inside the list.
    run.windsshowinfos[static_cast<size_t>(run.weaponsNumber)] = result;
    ++run.weaponsNumber;
}

int32_t resultPages(int32_t results) {
    // Rounds up: 0 results give 0 pages, 10 give 1 and 11 give 2.
    return (std::max(results, 0) + kResultsPerPage - 1) / kResultsPerPage;
}

}  // namespace leaf
