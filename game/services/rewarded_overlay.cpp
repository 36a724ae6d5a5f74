// The stand-in video's countdown, reward and layout.
#include "game/services/rewarded_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/services/stand_in_ui.h"

namespace leaf {

namespace {

// Frame steps add up in floating point; a view is whole once it is within this of its length.
constexpr double kTimeSlack = 1e-6;
constexpr engine::Color kVideo{0.18f, 0.2f, 0.26f, 1};

std::string countdownText(double left) {
    // Rounding up shows 5 for 4.2 seconds left. Taking off the slack first makes a remainder of
    // 4.0000001 show 4 and not 5.
    return "广告 " + std::to_string(static_cast<int>(std::ceil(left - kTimeSlack)));
}

}  // namespace

void RewardedOverlay::awake() {
    startedAt_ = world().time().unscaledTime;
}

void RewardedOverlay::update() {
    if (rewarded_) return;
    // A five-second view begun at 10 and seen at 12 has 3 left.
    const double left = seconds - (world().time().unscaledTime - startedAt_);
    if (left > kTimeSlack) {
        if (engine::UiText* t = countdown.get()) t->text = countdownText(left);
        return;
    }
    // Set before the post, and tested at the top of update, so later frames send no second reward
    // while the page stays open.
    rewarded_ = true;
    if (engine::UiText* t = countdown.get()) t->text = "观看完成";
    world().post(listener, "OnReward");
}

void RewardedOverlay::close() {
    world().destroy(gameObject());
}

engine::GameObject& buildRewardedOverlay(engine::World& world, engine::ObjectHandle listener,
                                         float seconds) {
    engine::GameObject& root = standInScreen(world, kAdOverlayName);
    placeFromTop(world.create("video", &root), 300, 480, 270)
        .gameObject()
        .add<engine::UiImage>()
        .color = kVideo;
    engine::GameObject& count = world.create("countdown", &root);
    placeFromTop(count, 120, 400, 60);
    standInLabel(count, countdownText(seconds), 44);
    auto& overlay = root.add<RewardedOverlay>();
    // These are filled in after the component is added, which is fine for awake because it reads
    // only the clock.
    overlay.listener = listener;
    overlay.seconds = seconds;
    overlay.countdown = count.ref<engine::UiText>();

    // The button holds a weak reference, so a press that arrives after the page is destroyed does
    // nothing.
    engine::Ref<RewardedOverlay> self = root.ref<RewardedOverlay>();
    standInButton(world, root, "close", 700, 220, "关闭", [self] {
        if (RewardedOverlay* o = self.get()) o->close();
    });
    return root;
}

}  // namespace leaf
