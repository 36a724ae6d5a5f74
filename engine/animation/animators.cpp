// Advancing the world's animators and dropping those of removed objects.
#include "engine/animation/animators.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace engine {

void Animators::attached(Component& c) {
    animators_.push_back(static_cast<Animator*>(&c));
}

void Animators::leaving(Component& c) {
    leaving_.push_back(static_cast<const Animator*>(&c));
}

void Animators::leavingDone() {
    if (leaving_.empty()) return;
    // One pass over the list for the whole removal step keeps the creation order.
    std::sort(leaving_.begin(), leaving_.end());
    std::erase_if(animators_, [&](const Animator* a) {
        return std::binary_search(leaving_.begin(), leaving_.end(), a);
    });
    leaving_.clear();
}

void Animators::run(const Time& time) {
    size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (!a->enabled) continue;
        GameObject& o = a->gameObject();
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        a->advance(time);
    }
}

}  // namespace engine
