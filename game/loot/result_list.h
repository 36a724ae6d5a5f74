// The run's list of opening results not yet closed (windsshowinfos with its count
// weaponsNumber), which the results window pages through ten at a time.
#pragma once

#include <cstdint>

#include "game/data/Weaponsinfo.h"

namespace leaf {

struct RunRecord;

inline constexpr int32_t kResultsPerPage = 10;

// The list holds at most kShowInfosCapacity results. When batches opened without closing the
// results would pass that, the oldest results leave the list first: they are already in the
// inventory or the coins and are only no longer listed. A batch holds at most as many chests
// as the list has room for, so the batch just opened is always listed whole.
void makeRoomForResults(RunRecord& run, int32_t incoming);

// Appends one result, first making room as above if the list is full.
void appendResult(RunRecord& run, const Weaponsinfo& result);

// Pages of `results` results, the last one possibly partial.
int32_t resultPages(int32_t results);

}  // namespace leaf
