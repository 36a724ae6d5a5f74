// Sorting the warehouse by quality, and keeping the sorted view current without sorting the
// whole warehouse again in every frame it is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/Weaponsinfo.h"

namespace leaf {

// Highest quality first, by exchange: for each position i, every later entry of higher quality
// is swapped into i in turn. Pieces of equal quality end in the order these exchanges leave them,
// which players see and a stable sort would not reproduce. Only the first `count` entries take
// part.
void qualitySort(std::vector<Weaponsinfo>& list, int32_t count);

// Whether the first `count` entries are highest quality first.
bool sortedByQuality(const std::vector<Weaponsinfo>& list, int32_t count);

// The exchange sort leaves a list that is highest quality first exactly as it is, so sorting in
// every frame shows the same order as sorting only when the list may have changed. This keeper
// notices such a change cheaply: the count moved, the storage moved, the view was not shown in
// the previous frame (anything may have happened meanwhile), or the owner said so; then it
// checks the order and sorts only when it is off. Other code only appends to the warehouse,
// which moves the count; whatever removes or rewrites pieces while the view is shown must say
// so with changed().
class QualitySortKeeper {
public:
    // Call in each frame the sorted view is shown; returns whether it sorted.
    bool keep(std::vector<Weaponsinfo>& list, int32_t count, uint64_t frame);
    // The owner rewrote entries in place (a swap keeps the count).
    void changed() { stale_ = true; }

private:
    const Weaponsinfo* storage_ = nullptr;
    int32_t count_ = -1;
    uint64_t frame_ = 0;
    bool stale_ = true;
};

}  // namespace leaf
