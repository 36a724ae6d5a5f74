// The animator: plays named states of a controller whose clips come from assets/animations.json,
// fires the clips' events as named messages, and shows the current frame on its object.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animators.h"
#include "engine/animation/frame_display.h"
#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

struct AnimationEvent {
    float time = 0;        // normalized time in the clip, 0 to 1
    std::string function;  // the named operation called on the animator's object
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = true;
    std::vector<std::string> frames;     // sprite names, evenly spread over the clip
    std::vector<AnimationEvent> events;  // in time order
};

// A change of state taken at the animator's step when all of its conditions hold.
struct AnimatorTransition {
    std::string from;  // a state name, or "*" for any state
    std::string to;
    std::string trigger;  // when set: needs this trigger, and consumes it
    std::string integer;  // when set: needs this parameter to equal `equals`
    int equals = 0;
    std::optional<float> exitTime;  // when set: needs normalized time >= exitTime
};

struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::map<std::string, AnimationClip, std::less<>> states;
    std::vector<AnimatorTransition> transitions;  // the first that holds is taken
};

class Animator : public Component {
public:
    using RunBy = Animators;

    struct StateInfo {
        std::string name;
        float normalizedTime = 0;  // grows past 1 as a looping clip repeats
        float length = 0;
        bool isName(std::string_view n) const { return name == n; }
    };

    // Setting another controller starts its default state at the next use.
    const AnimatorController* controller = nullptr;
    float speed = 1;
    bool unscaledTime = false;

    // Starts the state from its beginning, even when it is already playing; events at time 0
    // fire at the next step. An unknown name is logged and changes nothing.
    void play(std::string_view state);
    // Stays set until a transition needing it is taken.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    StateInfo currentState() const;
    // The same with the name kept where the controller holds it (valid while the controller
    // lives), for rules that ask every frame.
    struct StateView {
        std::string_view name;
        float normalizedTime = 0;
        float length = 0;
    };
    StateView currentStateView() const;

    // Called once a frame at the animation step: take a transition if one holds, advance the clip,
    // fire the events whose time was crossed and show the current frame.
    void advance(const Time& time);

private:
    // The default state of a controller not entered yet, for the const queries.
    const std::pair<const std::string, AnimationClip>* state() const;
    void syncController();
    void enter(const std::pair<const std::string, AnimationClip>& state);
    void takeTransition();
    bool holds(const AnimatorTransition& t) const;
    // Fires the events in (from, to] of the clip's repeated time line, `from` included on the
    // first step of a state; stops when a handler changes the state or removes the object.
    void fireEvents(const AnimationClip& clip, double from, double to);
    void showFrame(const AnimationClip& clip);

    const AnimatorController* entered_ = nullptr;  // the controller the state belongs to
    const std::pair<const std::string, AnimationClip>* state_ = nullptr;
    double elapsed_ = 0;    // clip seconds into the state: frame time x speed, summed
    bool fresh_ = false;    // entered and not yet stepped: events at time 0 are still due
    uint64_t entries_ = 0;  // counts state entries, so a handler's play() is noticed
    std::map<std::string, int, std::less<>> integers_;
    std::vector<std::string> triggers_;
    FrameDisplay* display_ = nullptr;
    bool displayLooked_ = false;
};

}  // namespace engine
