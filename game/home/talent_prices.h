// The nine permanent talents' caps, prices, bar fills and price lines, as the talent page shows
// and charges them. Talent 7 (more leaves at the end of a run) is capped at 50 and talent 9 at
// 5; the others at 1000.
#pragma once

#include <cstdint>
#include <string>

namespace leaf {

inline constexpr int kTalentCount = 9;
inline constexpr int kLeafTalent = 7;  // the one that pays leaves at the end of a run
inline constexpr int kFameTalent = 9;  // sold at a flat price, read by no run rule
inline constexpr int32_t kFlatTalentPrice = 1000;

// Whether `number` names one of the nine talents.
inline bool isTalent(int32_t number) {
    return number >= 1 && number <= kTalentCount;
}

// The highest level talent `number` can be bought to.
int32_t talentCap(int number);

// Leaves the next level costs from `level`: doubling from 10 (50 for talent 7) for the first
// levels, then a flat 1000. Every price is a whole number, so it is charged exactly.
int32_t talentPrice(int number, int32_t level);

// How full the talent's bar is at `level`, from 0 to 1: a level past the cap still shows a
// full bar rather than one drawn outside its frame.
float talentFill(int number, int32_t level);

// The page's line under the talent: its level and what the next level costs, or that it is at
// its cap (talent 7 only says so; the others keep showing the flat price).
std::string talentLine(int number, int32_t level);

}  // namespace leaf
