// The animator: plays named states of a controller whose clips come from assets/animations.json,
// fires the clips' events as named messages, and shows the current frame on the sprite.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

struct AnimationEvent {
    float time = 0;         // normalized time in the clip, 0 to 1
    std::string function;   // the named operation called on the animator's object
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = true;
    std::vector<std::string> frames;  // sprite names, evenly spread over the clip
    std::vector<AnimationEvent> events;
};

struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::map<std::string, AnimationClip, std::less<>> states;
};

class Animator : public Component {
public:
    struct StateInfo {
        std::string name;
        float normalizedTime = 0;  // grows past 1 as a looping clip repeats
        float length = 0;
        bool isName(std::string_view n) const { return name == n; }
    };

    const AnimatorController* controller = nullptr;
    float speed = 1;
    bool unscaledTime = false;

    void play(std::string_view state);
    void setTrigger(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    StateInfo currentState() const;

    // Called by the world once a frame: advance the clip and fire events whose time was crossed.
    void advance(const Time& time);

private:
    std::string state_;
    float elapsed_ = 0;  // seconds into the state at speed 1
    std::map<std::string, int, std::less<>> integers_;
    std::vector<std::string> triggers_;
};

}  // namespace engine
