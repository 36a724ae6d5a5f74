// Equipment qualities: their colours, the chest tier of a level and the quality a draw lands on.
#pragma once

#include <array>
#include <cstdint>

#include "engine/util/math.h"

namespace leaf {

inline constexpr int32_t kQualityCount = 5;
inline constexpr int32_t kTopQuality = 4;

// White, green, blue, purple and gold; coin results and boss rewards wear the gold one.
inline constexpr std::array<engine::Color, kQualityCount> kQualityColors{{
    {0.3203125f, 0.3203125f, 0.3203125f, 1},
    {0.06640625f, 0.6015625f, 0.0703125f, 1},
    {0.00390625f, 0.25390625f, 0.6875f, 1},
    {0.5078125f, 0.15234375f, 0.5078125f, 1},
    {0.99609375f, 0.48828125f, 0, 1},
}};

// The frame a coin result wears on the result pages: a colour of its own, so coins are never
// read as a piece of some quality.
inline constexpr engine::Color kCoinFrameColor{0.98f, 0.86f, 0.18f, 1};

// The colour of a quality; a quality outside 0..4 wears the nearest one.
engine::Color qualityColor(int32_t quality);

// The name players know a quality by, after its colour: "白色" to "金色"; a quality outside
// 0..4 is called by the nearest one.
const char* qualityName(int32_t quality);

// Levels 0-19 are tier 1, 20-39 tier 2 and so on, without an upper end.
int32_t chestTier(int32_t levelNumber);

// The quality a draw of 0..999 gives at tier `tier`; tiers of 5 and above share the richest
// table, and a tier below 1 always gives quality 0.
int32_t qualityOfDraw(int32_t tier, int32_t draw);

}  // namespace leaf
