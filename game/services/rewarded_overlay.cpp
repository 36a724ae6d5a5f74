// The stand-in video's countdown, reward and layout.
#include "game/services/rewarded_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

namespace {

// Frame steps add up in floating point; a view is whole once it is within this of its length.
constexpr double kTimeSlack = 1e-6;
constexpr engine::Color kScreen{0.05f, 0.05f, 0.08f, 0.92f};
constexpr engine::Color kVideo{0.18f, 0.2f, 0.26f, 1};
constexpr engine::Color kLabel{1, 1, 1, 1};

engine::UiRect& place(engine::GameObject& obj, float y, float w, float h) {
    auto& r = obj.add<engine::UiRect>();
    r.anchorY = 0;
    r.pivotY = 0;
    r.y = y;
    r.width = w;
    r.height = h;
    return r;
}

engine::UiText& label(engine::GameObject& obj, std::string text, float size) {
    auto& t = obj.add<engine::UiText>();
    t.text = std::move(text);
    t.size = size;
    t.color = kLabel;
    t.bold = true;
    return t;
}

std::string countdownText(double left) {
    return "广告 " + std::to_string(static_cast<int>(std::ceil(left - kTimeSlack)));
}

}  // namespace

void RewardedOverlay::awake() {
    startedAt_ = world().time().unscaledTime;
}

void RewardedOverlay::update() {
    if (rewarded_) return;
    const double left = seconds - (world().time().unscaledTime - startedAt_);
    if (left > kTimeSlack) {
        if (engine::UiText* t = countdown.get()) t->text = countdownText(left);
        return;
    }
    rewarded_ = true;
    if (engine::UiText* t = countdown.get()) t->text = "观看完成";
    world().post(listener, "OnReward");
}

void RewardedOverlay::close() {
    world().destroy(gameObject());
}

engine::GameObject& buildRewardedOverlay(engine::World& world, engine::ObjectHandle listener,
                                         float seconds) {
    engine::GameObject& root = world.create(kAdOverlayName);
    engine::UiRect& screen = place(root, 0, engine::Canvas::kWidth, engine::Canvas::kHeight);
    screen.blocksPointer = true;
    root.add<engine::UiImage>().color = kScreen;

    place(world.create("video", &root), 300, 480, 270).gameObject().add<engine::UiImage>().color =
        kVideo;
    engine::GameObject& count = world.create("countdown", &root);
    place(count, 120, 400, 60);
    label(count, countdownText(seconds), 44);
    auto& overlay = root.add<RewardedOverlay>();
    overlay.listener = listener;
    overlay.seconds = seconds;
    overlay.countdown = count.ref<engine::UiText>();

    engine::GameObject& close = world.create("close", &root);
    place(close, 700, 220, 76);
    auto& frame = close.add<engine::UiImage>();
    frame.sprite = "button";
    frame.sliced = true;
    engine::Ref<RewardedOverlay> self = root.ref<RewardedOverlay>();
    close.add<engine::UiButton>().onClick.push_back([self] {
        if (RewardedOverlay* o = self.get()) o->close();
    });
    label(world.create("Text", &close), "关闭", 30);
    return root;
}

}  // namespace leaf
