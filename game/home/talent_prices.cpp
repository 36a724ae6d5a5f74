// Talent caps, prices, fills and lines.
#include "game/home/talent_prices.h"

#include <algorithm>

namespace leaf {

// Turns a talent's row in the balance and its current level into the cap, the next price, the bar
// fill and the line of text, keeping no state of its own.
int32_t talentCap(const Balance& balance, int number) {
    return talentRow(balance, number).cap;
}

int32_t talentPrice(const Balance& balance, int number, int32_t level) {
    const TalentPrice& row = talentRow(balance, number);
    // A negative level cannot be used as a shift count, so it is priced as level 0. With a first
    // price of 10, levels 0, 1 and 2 cost 10, 20 and 40 while the doubling lasts.
    const int32_t from = std::max<int32_t>(level, 0);
    // The balance's ranges keep the last doubled price inside 32 bits.
    return from < row.doublingLevels ? row.firstPrice << from : row.flatPrice;
}

float talentFill(const Balance& balance, int number, int32_t level) {
    const float share = static_cast<float>(level) / static_cast<float>(talentCap(balance, number));
    return std::clamp(share, 0.0f, 1.0f);
}

std::string talentLine(const Balance& balance, int number, int32_t level) {
    std::string line = "等级：" + std::to_string(level);
    if (number == kLeafTalent && level >= talentCap(balance, number)) return line + " 已满级";
    return line + " 升级消耗：" + std::to_string(talentPrice(balance, number, level)) + "叶";
}

}  // namespace leaf
