// Posing a fighter's picture from its animator's clip and time.
#include "content/run/combat_pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/combat/unit_machine.h"

namespace content {

namespace {

constexpr float kTau = 6.2831853f;
// Share of the swing spent raising the weapon before the blow, and of the blow after it.
constexpr float kRaise = 0.35f;
// The two shares add up to 1: at the peak the joint jumps from +0.35 to -0.65 of `tuning.swing`,
// one whole swing.
constexpr float kBlow = 0.65f;

}  // namespace

void UnitPose::start() {
    engine::GameObject& self = gameObject();
    animator_ = self.ref<engine::Animator>();
    frames_ = self.ref<engine::SpriteRenderer>();
    machine_ = self.ref<leaf::UnitMachine>();
    hero_ = self.ref<leaf::playerFSM>();
    // The rest position and turn are read once, and update() adds its offsets to them, so offsets
    // do not pile up from frame to frame.
    if (engine::GameObject* b = body.get()) {
        bodyBase_ = b->transform.localPosition;
        bodyTurn_ = b->transform.localEuler;
        unit_ = b->ref<engine::CharacterUnit>();
        bodySprite_ = b->get<engine::SpriteRenderer>() != nullptr;
        gatherDrawn(*b);
    }
    if (engine::GameObject* s = swing.get()) swingBase_ = s->transform.localEuler.z;
    lastHealth_ = health();
}

// A parent is stored before its children, so the first entry is the body's own sprite whenever
// `bodySprite_` is true; copyFrame and paint rely on this. Sprites added after start() are neither
// tinted nor faded.
void UnitPose::gatherDrawn(engine::GameObject& obj) {
    if (auto* s = obj.get<engine::SpriteRenderer>()) drawn_.push_back({obj.handle(), s, s->color});
    for (engine::ObjectHandle h : obj.children())
        if (engine::GameObject* child = h.get()) gatherDrawn(*child);
}

int64_t UnitPose::health() const {
    if (leaf::UnitMachine* m = machine_.get()) return m->record().health;
    if (leaf::playerFSM* h = hero_.get()) return h->parameter.health;
    // With neither machine present the health stays 0, so the unit does not flash.
    return 0;
}

void UnitPose::enterClip(const engine::Animator& animator, const std::string& name) {
    clip_ = name;
    role_ = PoseRole::Stand;
    for (const PoseClip& c : clips)
        if (c.clip == name) role_ = c.role;
    // These values stand when the controller or the state is not found. An event's time is clamped
    // to 0.05..0.95 because offsetAt divides by both `peak_` and `1 - peak_`.
    peak_ = 0.5f;
    loop_ = true;
    if (!animator.controller) return;
    auto it = animator.controller->states.find(name);
    if (it == animator.controller->states.end()) return;
    loop_ = it->second.loop;
    // The blow is timed by the clip's first event: the hit, the melee window or the shot.
    if (!it->second.events.empty())
        peak_ = std::clamp(it->second.events.front().time, 0.05f, 0.95f);
}

UnitPose::Offset UnitPose::offsetAt(float t) const {
    // A looping clip wraps, so 2.25 becomes 0.25. A finished one holds at 1, which keeps a fallen
    // unit down and faded instead of starting its fall again.
    float f = (!loop_ && t >= 1) ? 1.0f : t - std::floor(t);
    Offset o;
    switch (role_) {
        case PoseRole::Stand:
            o.y = tuning.bob * 0.5f * std::sin(kTau * f);
            break;
        case PoseRole::Move:
            // The absolute value keeps the body at or above its rest height and gives two hops per
            // cycle, at 0.25 and 0.75.
            o.y = tuning.bob * std::fabs(std::sin(kTau * f));
            break;
        case PoseRole::Strike: {
            // With `peak_` 0.4, f = 0.2 gives `before` 0.5: a quarter of the lunge and +0.175 of
            // the swing. At f = 0.7 `after` is 0.5: half the lunge and -0.325 of the swing. Both
            // return to zero at f = 1.
            float before = f < peak_ ? f / peak_ : 1.0f;
            float after = f < peak_ ? 0.0f : (f - peak_) / (1 - peak_);
            o.x = facing * tuning.lunge * (f < peak_ ? before * before : 1 - after);
            o.swing = facing * tuning.swing * (f < peak_ ? kRaise * before : -kBlow * (1 - after));
            break;
        }
        case PoseRole::Fall:
            // The turn is complete halfway through the clip, while the fade runs to its end.
            o.turn = facing * tuning.deathTurn * std::min(1.0f, 2 * f);
            o.alpha = 1 - f;
            break;
    }
    return o;
}

void UnitPose::update() {
    engine::Animator* a = animator_.get();
    if (!a) return;
    const engine::Animator::StateView info = a->currentStateView();
    // The new clip's role and peak must be set before offsetAt uses them.
    if (info.name != clip_) enterClip(*a, std::string(info.name));
    Offset o = offsetAt(info.normalizedTime);
    if (engine::GameObject* b = body.get()) {
        b->transform.localPosition = {bodyBase_.x + o.x, bodyBase_.y + o.y, bodyBase_.z};
        b->transform.localEuler.z = bodyTurn_.z + o.turn;
    }
    if (engine::GameObject* s = swing.get()) s->transform.localEuler.z = swingBase_ + o.swing;

    int64_t h = health();
    // The time is set, not added, so quick hits restart the flash without lengthening it. Healing
    // only moves `lastHealth_`.
    if (h < lastHealth_) flashLeft_ = tuning.flash;
    lastHealth_ = h;
    flashLeft_ -= world().time().deltaTime;
    copyFrame();
    paint(o.alpha);
}

void UnitPose::copyFrame() {
    const engine::SpriteRenderer* source = frames_.get();
    // An empty frame name leaves the last picture in place.
    if (!source || source->sprite.empty()) return;
    if (engine::CharacterUnit* u = unit_.get()) {
        if (u->body != source->sprite) u->body = source->sprite;
        return;
    }
    if (bodySprite_ && !drawn_.empty() && drawn_.front().owner)
        if (drawn_.front().sprite->sprite != source->sprite)
            drawn_.front().sprite->sprite = source->sprite;
}

void UnitPose::paint(float alpha) {
    engine::GameObject* ice = frozen.get();
    bool isFrozen = ice && ice->activeSelf();
    // The frozen tint wins over a flash, though the flash time keeps running down meanwhile.
    engine::Color tint = isFrozen         ? tuning.frozenColor
                         : flashLeft_ > 0 ? tuning.flashColor
                                          : engine::Color{};
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const Drawn& d = drawn_[i];
        // The raw sprite pointer may be used only while its owner's handle still resolves.
        if (!d.owner) continue;
        engine::Color c = d.base;
        // The tint reaches only the body's own sprite; its children just fade. Starting from
        // `d.base` each frame keeps tint and fade from compounding.
        if (i == 0 && bodySprite_) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
        c.a = d.base.a * alpha;
        d.sprite->color = c;
    }
}

}  // namespace content
