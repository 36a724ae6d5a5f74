// The animator's state machine, clip clock, event firing and sprite frames.
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Runs a state machine over a controller's clips, with advance as the step: it enters a newly set
// controller, takes at most one transition, moves the clock, fires the events passed and shows a
// frame. Transitions, events and frames all read the same normalized time, worked out from
// elapsed_. Every change of state goes through enter, which restarts that clock and bumps
// entries_.
double clipLength(const AnimationClip& c) {
    // The lower bound keeps the division in normalized finite for a clip of length 0.
    return std::max(double{c.length}, 1e-6);
}

// Normalized time of a clip `elapsed` clip seconds in: a looping clip counts its repeats.
double normalized(const AnimationClip& c, double elapsed) {
    double n = elapsed / clipLength(c);
    // At 1.5 s into a 0.6 s clip this is 2.5 when looping and 1 when not.
    return c.loop ? n : std::min(n, 1.0);
}

}  // namespace

const std::pair<const std::string, AnimationClip>* Animator::state() const {
    if (entered_ == controller) return state_;
    if (!controller) return nullptr;
    auto it = controller->states.find(controller->defaultState);
    return it == controller->states.end() ? nullptr : &*it;
}

void Animator::syncController() {
    if (entered_ == controller) return;
    // Must come before entered_ is updated: once the two match, state() returns the old
    // controller's state_.
    const auto* first = state();  // the new controller's default state
    entered_ = controller;
    state_ = nullptr;
    if (first) enter(*first);
}

void Animator::enter(const std::pair<const std::string, AnimationClip>& state) {
    state_ = &state;
    elapsed_ = 0;
    fresh_ = true;
    ++entries_;
}

void Animator::play(std::string_view name) {
    // Without this, a controller set just before play() would enter its default state at the next
    // step and replace the one asked for.
    syncController();
    if (!controller) return;
    auto it = controller->states.find(name);
    if (it == controller->states.end()) {
        gameObject().world().log().line("animator: no state \"" + std::string(name) +
                                        "\" in controller \"" + controller->name + "\" on " +
                                        gameObject().name());
        return;
    }
    enter(*it);
}

void Animator::setTrigger(std::string_view name) {
    // A name is kept once, so setting it twice before a transition counts as one.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end())
        triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
    std::erase(triggers_, name);
}

void Animator::setInteger(std::string_view name, int value) {
    auto it = integers_.find(name);
    if (it == integers_.end())
        integers_.emplace(std::string(name), value);
    else
        it->second = value;
}

int Animator::getInteger(std::string_view name) const {
    auto it = integers_.find(name);
    // An unset parameter reads as 0, so a transition that equals 0 can hold before any setInteger.
    return it == integers_.end() ? 0 : it->second;
}

Animator::StateInfo Animator::currentState() const {
    const StateView v = currentStateView();
    return {std::string(v.name), v.normalizedTime, v.length};
}

Animator::StateView Animator::currentStateView() const {
    StateView info;
    const auto* s = state();
    if (!s) return info;
    info.name = s->first;
    info.length = s->second.length;
    // Until the new controller is entered, elapsed_ still belongs to the old state, so the time
    // stays 0.
    if (entered_ == controller) info.normalizedTime = float(normalized(s->second, elapsed_));
    return info;
}

bool Animator::holds(const AnimatorTransition& t) const {
    if (!t.trigger.empty() &&
        std::find(triggers_.begin(), triggers_.end(), t.trigger) == triggers_.end())
        return false;
    if (!t.integer.empty() && getInteger(t.integer) != t.equals) return false;
    // Repeats count for a looping clip, so exitTime 1 holds from the end of the first pass on; a
    // clip that does not loop stops at 1 and never meets a larger value.
    if (t.exitTime && normalized(state_->second, elapsed_) < *t.exitTime) return false;
    return true;
}

void Animator::takeTransition() {
    for (const AnimatorTransition& t : controller->transitions) {
        if (t.from != "*" && t.from != state_->first) continue;
        // Without a trigger a condition keeps holding, and would restart its state every step.
        if (t.trigger.empty() && t.to == state_->first) continue;
        if (!holds(t)) continue;
        auto it = controller->states.find(t.to);
        // A target the controller lacks is passed over with its trigger still set, and later
        // transitions get their chance.
        if (it == controller->states.end()) continue;
        if (!t.trigger.empty()) resetTrigger(t.trigger);
        enter(*it);
        return;
    }
}

void Animator::advance(const Time& time) {
    syncController();
    if (!state_) return;
    // Runs before the clock moves, so a clip that reaches its end in this step shows its last
    // frame and leaves at the next step at the earliest.
    takeTransition();
    const AnimationClip& clip = state_->second;
    double dt = double{unscaledTime ? time.unscaledDeltaTime : time.deltaTime} * speed;
    double from = normalized(clip, elapsed_);
    // A negative speed holds the clip still instead of playing it backwards.
    elapsed_ += std::max(dt, 0.0);
    if (!clip.loop) elapsed_ = std::min(elapsed_, clipLength(clip));
    fireEvents(clip, from, normalized(clip, elapsed_));
    // Reads state_ again because an event's handler may have called play(), and then the new
    // state's first frame is due.
    if (!gameObject().destroyed()) showFrame(state_->second);
}

void Animator::fireEvents(const AnimationClip& clip, double from, double to) {
    bool includeFrom = fresh_;
    // Cleared before any message goes out; clearing it later would wipe the flag a handler's
    // play() sets and lose that state's events at time 0.
    fresh_ = false;
    if (clip.events.empty()) return;
    uint64_t entry = entries_;
    GameObject& obj = gameObject();
    // Event e of repeat k sits at k + e.time on the time line; a clip that does not loop has
    // only repeat 0.
    auto last = static_cast<int64_t>(std::floor(to));
    int64_t first = clip.loop ? static_cast<int64_t>(std::floor(from)) : 0;
    for (int64_t k = first; k <= last; ++k) {
        for (const AnimationEvent& e : clip.events) {
            double t = double(k) + e.time;
            // A looping step from 1.8 to 2.1 fires an event at 0.9 as 1.9 (k = 1), then one at 0
            // as 2.0 (k = 2). A finished clip has from = to = 1, so its event at 1 is not
            // repeated.
            if (t > to || t < from || (t == from && !includeFrom)) continue;
            obj.sendMessage(e.function);
            if (obj.destroyed() || entries_ != entry) return;
        }
        if (!clip.loop) return;
    }
}

void Animator::showFrame(const AnimationClip& clip) {
    if (!displayLooked_) {
        gameObject().forEachComponent([&](Component& c) {
            if (!display_) display_ = dynamic_cast<FrameDisplay*>(&c);
        });
        // Finding nothing is remembered too, so a display added later is not picked up.
        displayLooked_ = true;
    }
    if (!display_ || clip.frames.empty()) return;
    double n = normalized(clip, elapsed_);
    double within = clip.loop ? n - std::floor(n) : n;
    size_t count = clip.frames.size();
    // With 2 frames, time 2.75 gives 0.75 x 2 = 1.5, frame 1. A finished clip gives 1 x 2 = 2,
    // which the cap turns into the last frame.
    size_t index = std::min(static_cast<size_t>(within * double(count)), count - 1);
    display_->showFrame(clip.frames[index]);
}

}  // namespace engine
