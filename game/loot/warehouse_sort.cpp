// The exchange sort by quality and the keeper that avoids redoing it.
#include "game/loot/warehouse_sort.h"

#include <algorithm>
#include <utility>

namespace leaf {

namespace {

int32_t filled(const std::vector<Weaponsinfo>& list, int32_t count) {
    return std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size()));
}

}  // namespace

void qualitySort(std::vector<Weaponsinfo>& list, int32_t count) {
    const int32_t n = filled(list, count);
    if (sortedByQuality(list, n)) return;
    // The exchanges depend on the qualities alone, so they are made on a compact copy of the
    // qualities and positions; the pieces, a few hundred bytes each, then move once.
    std::vector<std::pair<int32_t, int32_t>> order(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = {list[static_cast<size_t>(i)].Quality, i};
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size(); ++j)
            if (order[i].first < order[j].first) std::swap(order[i], order[j]);
    std::vector<Weaponsinfo> moved(static_cast<size_t>(n));
    for (size_t i = 0; i < order.size(); ++i)
        moved[i] = std::move(list[static_cast<size_t>(order[i].second)]);
    std::move(moved.begin(), moved.end(), list.begin());
}

bool sortedByQuality(const std::vector<Weaponsinfo>& list, int32_t count) {
    const auto end = list.begin() + filled(list, count);
    return std::is_sorted(list.begin(), end, [](const Weaponsinfo& a, const Weaponsinfo& b) {
        return a.Quality > b.Quality;
    });
}

bool QualitySortKeeper::keep(std::vector<Weaponsinfo>& list, int32_t count, uint64_t frame) {
    const bool shownLastFrame = frame == frame_ + 1 || frame == frame_;
    const bool same = !stale_ && shownLastFrame && count == count_ && list.data() == storage_;
    frame_ = frame;
    if (same) return false;
    stale_ = false;
    count_ = count;
    storage_ = list.data();
    if (sortedByQuality(list, count)) return false;
    qualitySort(list, count);
    return true;
}

}  // namespace leaf
