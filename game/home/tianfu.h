// The hub's talent page: permanent levels of nine talents bought with gold leaves. The levels
// live in the store under "tianfu1Lv" … "tianfu9Lv"; a purchase pays from the wallet and
// stores the level in the same commit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"
#include "game/home/talent_prices.h"

namespace leaf {

class tianfu : public engine::Behaviour {
public:
    // The page's copies of the stored levels.
    int32_t tianfu1Lv = 0;
    int32_t tianfu2Lv = 0;
    int32_t tianfu3Lv = 0;
    int32_t tianfu4Lv = 0;
    int32_t tianfu5Lv = 0;
    int32_t tianfu6Lv = 0;
    int32_t tianfu7Lv = 0;
    int32_t tianfu8Lv = 0;
    int32_t tianfu9Lv = 0;
    std::array<engine::Ref<engine::UiText>, kTalentCount> tips;  // element n - 1 for talent n
    engine::Ref<engine::UiText> gold_leaf;
    std::array<engine::ObjectHandle, kTalentCount> LVS_list;  // the bars, scaled by their fill

    void start() override;
    void update() override;

    // An upgrade button: buys the next level of talent `number` (1 to 9) when the gold leaves
    // pay for it and the cap allows; otherwise nothing changes.
    void uptianfu(int32_t number);
    // Whether the upgrade button of talent `number` would buy a level now.
    bool canUp(int32_t number) const;

    // The page's copy of talent `number`'s level (1 to 9).
    int32_t& level(int number);
    int32_t level(int number) const;

private:
    // Looked up once: the page's lines ask for prices every frame.
    const Balance& balance() const;
    void setBar(int number);
    // A stored leaf-talent level above its cap is cut back, and each level cut is refunded at
    // the flat price.
    void refundLeafLevelsOverCap();

    mutable std::shared_ptr<const Balance> balance_;  // loaded on first use
};

}  // namespace leaf
