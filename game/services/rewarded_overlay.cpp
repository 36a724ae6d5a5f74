// The stand-in video's countdown, reward and layout.
#include "game/services/rewarded_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/shortcut.h"
#include "game/services/reward_description.h"
#include "game/services/stand_in_ui.h"

namespace leaf {

namespace {

// Frame steps add up in floating point; a view is whole once it is within this of its length.
constexpr double kTimeSlack = 1e-6;
constexpr engine::Color kAdScreen{0.05f, 0.05f, 0.08f, 1};
constexpr engine::Color kVideo{0.18f, 0.2f, 0.26f, 1};
constexpr engine::Color kProgress{0.36f, 0.74f, 0.42f, 1};
constexpr engine::Color kReward{1.0f, 0.84f, 0.35f, 1};
constexpr float kVideoTop = 300, kVideoWidth = 480, kVideoHeight = 270;
constexpr float kBarHeight = 12;
constexpr const char* kSkip = "跳过（不领取奖励）";
constexpr const char* kDone = "领取完成";

std::string countdownText(double left) {
    return "再看 " + std::to_string(static_cast<int>(std::ceil(left - kTimeSlack))) +
           " 秒即可获得奖励";
}

void setText(const engine::Ref<engine::UiText>& label, std::string text) {
    if (engine::UiText* t = label.get()) t->text = std::move(text);
}

}  // namespace

void RewardedOverlay::awake() {
    startedAt_ = world().time().unscaledTime;
}

void RewardedOverlay::update() {
    if (rewarded_) return;
    // The listener says what the view pays; its flags may be set after the view was asked for.
    if (engine::GameObject* l = listener.get())
        l->forEachComponent([this](engine::Component& c) {
            if (const auto* describes = dynamic_cast<const DescribesReward*>(&c))
                setText(reward, "奖励：" + describes->rewardText());
        });
    const double left = seconds - (world().time().unscaledTime - startedAt_);
    if (engine::GameObject* bar = progress.get())
        if (auto* rect = bar->get<engine::UiRect>(); rect && seconds > 0)
            rect->scaleX = static_cast<float>(std::clamp(1 - left / seconds, 0.0, 1.0));
    if (left > kTimeSlack) {
        setText(countdown, countdownText(left));
        return;
    }
    rewarded_ = true;
    setText(countdown, "观看完成，奖励已发放");
    // Once the view has paid, the close button is the page's main button too.
    if (engine::GameObject* button = closeButton.get()) {
        engine::addShortcuts(*button, {engine::Shortcut::Main});
        for (const engine::ObjectHandle& child : button->children())
            if (engine::GameObject* c = child.get())
                if (auto* label = c->get<engine::UiText>()) label->text = kDone;
    }
    world().post(listener, "OnReward");
}

void RewardedOverlay::close() {
    world().destroy(gameObject());
}

engine::GameObject& buildRewardedOverlay(engine::World& world, engine::ObjectHandle listener,
                                         float seconds) {
    engine::GameObject& root = standInScreen(world, kAdOverlayName);
    // A page of its own: nothing of the game shows through while the view plays.
    root.get<engine::UiImage>()->color = kAdScreen;
    engine::GameObject& title = world.create("title", &root);
    placeFromTop(title, 120, 460, 60);
    standInLabel(title, "观看广告", 44);
    engine::GameObject& reward = world.create("reward", &root);
    placeFromTop(reward, 200, 480, 44);
    standInLabel(reward, "", 30).color = kReward;

    engine::GameObject& video = world.create("video", &root);
    placeFromTop(video, kVideoTop, kVideoWidth, kVideoHeight);
    video.add<engine::UiImage>().color = kVideo;
    engine::GameObject& playing = world.create("playing", &video);
    placeFromTop(playing, kVideoHeight / 2 - 24, kVideoWidth, 48);
    standInLabel(playing, "广告播放中……", 30);
    // The bar fills from the left as the view plays.
    engine::GameObject& bar = world.create("progress", &video);
    auto& rect = placeFromTop(bar, kVideoHeight - kBarHeight, kVideoWidth, kBarHeight);
    rect.anchorX = rect.pivotX = 0;
    rect.scaleX = 0;
    bar.add<engine::UiImage>().color = kProgress;

    engine::GameObject& count = world.create("countdown", &root);
    placeFromTop(count, kVideoTop + kVideoHeight + 30, 480, 44);
    standInLabel(count, countdownText(seconds), 30);
    auto& overlay = root.add<RewardedOverlay>();
    overlay.listener = listener;
    overlay.seconds = seconds;
    overlay.countdown = count.ref<engine::UiText>();
    overlay.reward = reward.ref<engine::UiText>();
    overlay.progress = bar.handle();

    engine::Ref<RewardedOverlay> self = root.ref<RewardedOverlay>();
    engine::GameObject& close = standInButton(world, root, "close", 700, 320, kSkip, [self] {
        if (RewardedOverlay* o = self.get()) o->close();
    });
    engine::addShortcuts(close, {engine::Shortcut::Back});
    overlay.closeButton = close.handle();
    return root;
}

}  // namespace leaf
