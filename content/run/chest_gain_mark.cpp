// Watching the hero's chest count and showing what it gained.
#include "content/run/chest_gain_mark.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/widgets/ui_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/combat/hit_targets.h"
#include "game/combat/playerFSM.h"

namespace content {

namespace {

constexpr float kShowSeconds = 1.2f, kRise = 24, kTop = -6, kSize = 26;

// Compares the hero's count with the last frame's. It sits on the bag and not on the mark, so
// hiding the mark leaves its own object active.
class ChestGainMark : public engine::Behaviour {
public:
    engine::ObjectHandle mark;

    void update() override {
        const leaf::playerFSM* hero = hero_.get();
        engine::GameObject* shown = mark.get();
        if (!hero || !shown) return;
        const int32_t count = hero->parameter.boxnumber;
        // The count the run starts with, or a continued run's, is not a gain; opening lowers it.
        if (known_ && count > last_) {
            // Gains that come while the mark still shows add up: a 1 followed by 2 more reads "+3"
            // and starts the time again. Once the mark has gone, the sum starts afresh.
            gained_ = count - last_ + (left_ > 0 ? gained_ : 0);
            left_ = kShowSeconds;
        }
        known_ = true;
        last_ = count;
        // Unscaled time, so the mark rises and fades at the same pace when game time is slowed or
        // stopped.
        left_ = std::max(0.0f, left_ - world().time().unscaledDeltaTime);
        shown->setActive(left_ > 0);
        if (left_ <= 0) return;
        // Runs from 0 to 1, lifting the mark from -6 to -30. The alpha stays at 1 for the first
        // two thirds (0.8 s), then falls to 0; at 0.9 s it is 0.75.
        const float done = 1 - left_ / kShowSeconds;
        if (auto* rect = shown->get<engine::UiRect>()) rect->y = kTop - kRise * done;
        if (auto* text = shown->get<engine::UiText>()) {
            text->text = "+" + std::to_string(gained_);
            text->color.a = std::min(1.0f, 3 * (1 - done));
        }
    }

private:
    leaf::HeroRef hero_{*this};
    bool known_ = false;
    int32_t last_ = 0, gained_ = 0;
    float left_ = 0;
};

}  // namespace

void addChestGainMark(engine::World& world, engine::GameObject& bag) {
    engine::GameObject& mark = uiObject(world, bag, "gain", {0, kTop, 76, kSize * 1.2f});
    auto& text = addText(mark, "+1", kSize);
    text.bold = true;
    text.color = kGold;
    mark.setActive(false);
    bag.add<ChestGainMark>().mark = mark.handle();
}

}  // namespace content
