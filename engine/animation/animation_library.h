// The animation controllers of the game, read from assets/animations.json.
//
// The file is one object whose member "controllers" holds the controllers by name:
//
//   { "controllers": {
//       "hero": {
//         "default": "run",
//         "states": {
//           "run":    { "length": 0.6, "loop": true, "frames": ["hero_run_0", "hero_run_1"],
//                       "events": [ { "time": 0.5, "function": "arrowAttack" } ] },
//           "attack": { "length": 0.4, "loop": false },
//           "dead":   { "length": 1.0, "loop": false, "frames": ["hero_dead"] } },
//         "transitions": [
//           { "from": "*", "trigger": "die", "to": "dead" },
//           { "from": "idle", "integer": "AnimState", "equals": 1, "to": "run" },
//           { "from": "attack", "exitTime": 1, "to": "run" } ] } } }
//
// A state needs "length" (seconds at speed 1, above 0); "loop" defaults to true, "frames"
// (sprite names from assets/sprites.json, spread evenly over the clip) and "events" to none.
// An event's "time" is normalized, 0 to 1, and its "function" is the named operation it calls.
// A transition names "from" (a state, or "*" for any) and "to", and at least one condition:
// a "trigger", an "integer" parameter that "equals" a value, or an "exitTime" (normalized) the
// state must have reached; the first transition whose conditions all hold is taken.
// "transitions" may be left out. A member the format does not know is an error, so that a
// misspelt name stops the start instead of being ignored.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"

namespace engine {

class Resources;

class AnimationLibrary {
public:
    // Reads `text`; `source` names it in errors. Throws DataError naming the place, as in
    // "animations.json: /controllers/hero/states/run/length: expected a number, found true".
    static AnimationLibrary parse(std::string_view text, std::string_view source);
    // Reads `file` under the resources' root (assets/ by default).
    static AnimationLibrary load(const Resources& resources,
                                 std::string_view file = "animations.json");

    // The controller of that name, or nullptr. Pointers stay valid while the library lives,
    // moves included, and animators hold them: keep the library for as long as the world.
    const AnimatorController* find(std::string_view name) const;
    const std::map<std::string, AnimatorController, std::less<>>& controllers() const {
        return controllers_;
    }

private:
    std::map<std::string, AnimatorController, std::less<>> controllers_;
};

}  // namespace engine
