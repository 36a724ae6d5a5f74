// The world's frame: time, starts, updates, the systems' steps, routines, messages and answers.
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

void World::startRoutine(GameObject& owner, Routine r) {
    RoutineSlot slot{owner.handle(), std::move(r), 0};
    // A routine runs to its first wait at once, as it would when started from a hook.
    slot.routine.resume();
    if (slot.routine.done()) return;
    armWait(slot);
    routines_.push_back(std::move(slot));
}

void World::post(ObjectHandle target, std::string message) {
    messages_.emplace_back(target, std::move(message));
}

void World::postAnswer(std::function<void()> answer, uint32_t frames) {
    answers_.emplace_back(time_.frameCount + std::max<uint32_t>(frames, 1), std::move(answer));
}

void World::tick(float frameSeconds) {
    // The count is fixed for the whole frame; a step that changes the speed or pauses the game
    // changes the next frame.
    if (held_) return;
    const int steps = time_.timeScale > 0 ? stepsPerFrame_ : 1;
    for (int i = 0; i < steps; ++i) step(frameSeconds, steps);
}

void World::step(float frameSeconds, int steps) {
    if (beforeStep_) beforeStep_();
    inTick_ = true;
    awakePending();
    time_.unscaledDeltaTime =
        frameSeconds / static_cast<float>(unscaledShare_ > 0 ? unscaledShare_ : steps);
    time_.stepSeconds = frameSeconds;
    time_.deltaTime = frameSeconds * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    ++time_.frameCount;

    deliverAnswers();
    runStarts();
    runUpdates();
    // The animators, then the contacts: the systems in the order of their steps.
    for (auto& system : systems_)
        if (system) system->run(time_);
    runRoutines();
    deliverMessages();
    removeDue();
    inTick_ = false;
    storeKeeper_.endFrame(*store_, time_.unscaledTime, *log_);

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void World::runStarts() {
    // A start may create objects, which join the list to start next frame.
    for (size_t i = 0; i < toStart_.size(); ++i) {
        Behaviour* b = toStart_[i];
        if (!b->awoken_ || b->createdFrame_ >= time_.frameCount) continue;
        GameObject& o = b->gameObject();
        if (o.destroyed_ || !b->enabled || !activeInHierarchy(o)) continue;
        toStart_[i] = nullptr;
        b->started_ = true;
        b->start();
    }
    std::erase(toStart_, nullptr);
}

void World::runUpdates() {
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        auto [b, slot] = behaviours_[i];
        if (handles_.state[slot] != kShown || !b->started_ || !b->enabled) continue;
        b->update();
    }
}

void World::armWait(RoutineSlot& r) {
    RoutineWait& w = r.routine.wait();
    if (w.kind == RoutineWait::Kind::Seconds) w.until = time_.time + w.seconds;
    if (w.kind == RoutineWait::Kind::UnscaledSeconds) w.until = time_.unscaledTime + w.seconds;
    r.armedFrame = time_.frameCount;
}

bool World::waitOver(RoutineSlot& r) const {
    // A routine that waits from an update resumes in a later frame, never in the same one.
    if (r.armedFrame >= time_.frameCount) return false;
    const RoutineWait& w = r.routine.wait();
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            return time_.time >= w.until;
        case RoutineWait::Kind::UnscaledSeconds:
            return time_.unscaledTime >= w.until;
        case RoutineWait::Kind::Until:
            return !w.ready || w.ready();
    }
    return true;
}

void World::runRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineSlot& r = routines_[i];
        if (r.routine.done()) continue;
        GameObject* owner = get(r.owner);
        if (!owner) {
            r.routine = Routine();
            continue;
        }
        if (!waitOver(r)) continue;
        Routine::Handle h = r.routine.handle();
        h.resume();
        if (!h.done()) armWait(routines_[i]);
    }
    std::erase_if(routines_, [](const RoutineSlot& r) { return r.routine.done(); });
}

void World::deliverMessages() {
    auto queued = std::move(messages_);
    messages_.clear();
    for (auto& [target, name] : queued)
        if (GameObject* o = get(target)) o->sendMessage(name);
}

void World::deliverAnswers() {
    // An answer may post further answers; they wait for their own frame.
    std::vector<std::function<void()>> due;
    std::erase_if(answers_, [&](auto& a) {
        if (a.first > time_.frameCount) return false;
        due.push_back(std::move(a.second));
        return true;
    });
    for (auto& answer : due) answer();
}

}  // namespace engine
