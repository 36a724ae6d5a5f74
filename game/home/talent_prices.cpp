// Talent caps, prices, fills and lines.
#include "game/home/talent_prices.h"

#include <algorithm>

namespace leaf {

namespace {

constexpr int32_t kCap = 1000, kLeafCap = 50, kFameCap = 5;
// Up to this level the price doubles from its base; after it the price is flat.
constexpr int32_t kLastDoubling = 6, kLeafLastDoubling = 4;
constexpr int32_t kBase = 10, kLeafBase = 50;

}  // namespace

int32_t talentCap(int number) {
    if (number == kLeafTalent) return kLeafCap;
    if (number == kFameTalent) return kFameCap;
    return kCap;
}

int32_t talentPrice(int number, int32_t level) {
    const int32_t from = std::max<int32_t>(level, 0);
    if (number == kFameTalent) return kFlatTalentPrice;
    if (number == kLeafTalent)
        return from <= kLeafLastDoubling ? kLeafBase << from : kFlatTalentPrice;
    return from <= kLastDoubling ? kBase << from : kFlatTalentPrice;
}

float talentFill(int number, int32_t level) {
    const float share = static_cast<float>(level) / static_cast<float>(talentCap(number));
    return std::clamp(share, 0.0f, 1.0f);
}

std::string talentLine(int number, int32_t level) {
    std::string line = "等级：" + std::to_string(level);
    if (number == kLeafTalent && level >= kLeafCap) return line + " 已满级";
    return line + " 升级消耗：" + std::to_string(talentPrice(number, level)) + "叶";
}

}  // namespace leaf
