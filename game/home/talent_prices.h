// The nine permanent talents' caps, prices, bar fills and price lines, as the talent page shows
// and charges them, from the balance's price table.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/balance.h"
#include "game/data/talent_levels.h"

namespace leaf {

inline constexpr int kTalentCount = 9;
inline constexpr int kFameTalent = 9;  // read by no run rule

// Whether `number` names one of the nine talents.
inline bool isTalent(int32_t number) {
    return number >= 1 && number <= kTalentCount;
}

// The highest level talent `number` can be bought to.
int32_t talentCap(const Balance& balance, int number);

// Leaves the next level costs from `level`: doubling from the first price for the first levels,
// then flat. Every price is a whole number, so it is charged exactly.
int32_t talentPrice(const Balance& balance, int number, int32_t level);

// How full the talent's bar is at `level`, from 0 to 1: a level past the cap still shows a
// full bar rather than one drawn outside its frame.
float talentFill(const Balance& balance, int number, int32_t level);

// The page's line under the talent: its level and what the next level costs, or that it is at
// its cap (the leaf talent only says so; the others keep showing the flat price).
std::string talentLine(const Balance& balance, int number, int32_t level);

}  // namespace leaf
