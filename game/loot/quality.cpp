// The five quality tables, one per chest tier.
#include "game/loot/quality.h"

#include <algorithm>

namespace leaf {

namespace {

// For each tier 1..5, the first draw of qualities 1 to 4; a quality whose band is empty starts
// at 1000, past the last draw.
constexpr std::array<std::array<int32_t, kQualityCount - 1>, 5> kBandStarts{{
    {550, 850, 1000, 1000},
    {400, 750, 950, 1000},
    {290, 585, 895, 995},
    {240, 520, 830, 980},
    {150, 250, 560, 860},
}};

}  // namespace

engine::Color qualityColor(int32_t quality) {
    return kQualityColors[static_cast<size_t>(std::clamp(quality, 0, kTopQuality))];
}

const char* qualityName(int32_t quality) {
    static constexpr std::array<const char*, kQualityCount> kNames{"白色", "绿色", "蓝色", "紫色",
                                                                   "金色"};
    return kNames[static_cast<size_t>(std::clamp(quality, 0, kTopQuality))];
}

int32_t chestTier(int32_t levelNumber) {
    return levelNumber / 20 + 1;
}

int32_t qualityOfDraw(int32_t tier, int32_t draw) {
    if (tier < 1) return 0;
    const auto& starts = kBandStarts[static_cast<size_t>(std::min(tier, 5) - 1)];
    int32_t quality = 0;
    for (int32_t start : starts)
        if (draw >= start) ++quality;
    return quality;
}

}  // namespace leaf
