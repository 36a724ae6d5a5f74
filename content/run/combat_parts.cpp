// Building the pieces fighter templates share.
#include "content/run/combat_parts.h"

#include <memory>

#include "engine/core/world.h"
#include "game/data/scene_paths.h"

namespace content {

namespace {

constexpr int kTagsApart = 1;  // the level tags over the fighters keep apart from one another

}  // namespace

engine::TemplateRef makeTemplate(std::string name, std::function<void(engine::GameObject&)> build) {
    auto tpl = std::make_shared<engine::ObjectTemplate>();
    tpl->name = std::move(name);
    tpl->build = std::move(build);
    return tpl;
}

engine::SpriteRenderer& addSprite(engine::GameObject& obj, const std::string& sprite,
                                  float pixelsPerUnit, int order) {
    auto& s = obj.add<engine::SpriteRenderer>();
    s.sprite = sprite;
    s.pixelsPerUnit = pixelsPerUnit;
    s.order = order;
    return s;
}

engine::GameObject& addChild(engine::GameObject& parent, std::string name, float x, float y) {
    engine::GameObject& child = parent.world().create(std::move(name), &parent);
    child.transform.localPosition = {x, y, 0};
    return child;
}

engine::Animator& addAnimator(engine::GameObject& unit, const engine::AnimatorController* c,
                              const std::string& firstFrame) {
    // Not drawn: the pose copies its frames onto the moving picture.
    auto& frames = unit.add<engine::SpriteRenderer>();
    frames.sprite = firstFrame;
    frames.enabled = false;
    auto& animator = unit.add<engine::Animator>();
    animator.controller = c;
    return animator;
}

Overhead addOverhead(engine::GameObject& unit, float y, const TextTuning& text,
                     const BarTuning& bar, bool unmirror) {
    engine::GameObject& over = addChild(unit, "Overhead", 0, y);
    if (unmirror) over.transform.localEuler.y = 180;

    engine::GameObject& tag = addChild(over, "LVshow", 0, bar.width * 0.3f);
    auto& label = tag.add<engine::WorldText>();
    label.size = text.size;
    label.color = text.color;
    label.order = text.order;
    // In a crowd the tags of neighbours would run together; a rim and a lift keep each readable.
    label.outline = true;
    label.keepApart = kTagsApart;

    float left = -bar.width / 2;
    engine::GameObject& back = addChild(over, "bloodback", 0, 0);
    back.transform.localScale.y = bar.scaleY;
    addSprite(back, bar.back, bar.pixelsPerUnit, bar.order);
    // The pivot sits at the left end, so shrinking its x scale keeps the bar's left end still.
    engine::GameObject& pivot = addChild(over, "blood", left, 0);
    engine::GameObject& fill = addChild(pivot, "fill", bar.width / 2, 0);
    fill.transform.localScale.y = bar.scaleY;
    addSprite(fill, bar.fill, bar.pixelsPerUnit, bar.order + 1);
    return {tag.handle(), pivot.handle()};
}

engine::GameObject& addFrozenLook(engine::GameObject& unit, const EffectTuning& look) {
    engine::GameObject& bing =
        addChild(unit, std::string(leaf::scenepath::kFrozenLook), 0, look.raise);
    addSprite(bing, look.sprite, look.pixelsPerUnit, look.order);
    auto& glow = bing.add<engine::ParticleEffect>();
    glow.startColor = look.color;
    glow.radius = look.radius;
    glow.count = look.count;
    glow.order = look.order;
    bing.setActive(false);
    return bing;
}

std::vector<PoseClip> unitClips(std::string_view idle, std::string_view run,
                                std::string_view attack, std::string_view death) {
    return {{std::string(idle), PoseRole::Stand},
            {std::string(run), PoseRole::Move},
            {std::string(attack), PoseRole::Strike},
            {std::string(death), PoseRole::Fall}};
}

}  // namespace content
