// Keeping world texts apart on the canvas: texts of one keep-apart group never cover one another,
// and a text never covers one of a group numbered lower than its own (floating numbers, group 2,
// never cover the level tags, group 1). Where they would, the text is lifted a line at a time.
#pragma once

#include <vector>

namespace engine {

// A text's box on the canvas (y down) and its group; group 0 keeps apart from nothing.
struct ApartBox {
    int group = 0;
    float x = 0, y = 0, w = 0, h = 0;
};

inline constexpr float kApartGap = 2;  // canvas units kept between two texts that keep apart
inline constexpr int kMostLifts = 3;   // a crowd of one group deeper than this may cover its last
inline constexpr int kMostClearingLifts = 12;  // how far a text rises to clear a lower group

// How far up (canvas units) each box must be drawn, by its index: from the lowest group, each
// text is placed from the left, rising past those already placed that it must not cover.
std::vector<float> apartLifts(const std::vector<ApartBox>& boxes);

// Whether two boxes keep at least kApartGap between them.
bool boxesApart(const ApartBox& a, const ApartBox& b);

}  // namespace engine
