// Lifting world texts clear of one another.
#include "engine/render/text_apart.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace engine {

// Works out how far each text box must rise: apartLifts orders the boxes by group, then from the
// left, and raises each until boxesApart finds it clear of those already placed. A gap on one axis
// is enough.
bool boxesApart(const ApartBox& a, const ApartBox& b) {
    return a.x + a.w + kApartGap <= b.x || b.x + b.w + kApartGap <= a.x ||
           a.y + a.h + kApartGap <= b.y || b.y + b.h + kApartGap <= a.y;
}

std::vector<float> apartLifts(const std::vector<ApartBox>& boxes) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&boxes](size_t a, size_t b) {
        return std::tie(boxes[a].group, boxes[a].x) < std::tie(boxes[b].group, boxes[b].x);
    });
    std::vector<float> lifts(boxes.size(), 0);
    std::vector<ApartBox> placed;
    for (size_t i : order) {
        ApartBox b = boxes[i];
        if (b.group == 0) continue;
        const auto covers = [&](bool lowerOnly) {
            return std::any_of(placed.begin(), placed.end(), [&](const ApartBox& o) {
                const bool counts = lowerOnly ? o.group < b.group : o.group <= b.group;
                return counts && !boxesApart(o, b);
            });
        };
        // For n = 0 to 2 the box rises clear of its own group and lower ones; from n = 3 only
        // lower groups still push it, up to 12 lifts in all.
        for (int n = 0; n < kMostClearingLifts && covers(n >= kMostLifts); ++n) {
            lifts[i] += b.h + kApartGap;
            b.y -= b.h + kApartGap;
        }
        placed.push_back(b);
    }
    return lifts;
}

}  // namespace engine
