// The player that presses an input script's steps at their times, through the same pointer walk
// as a mouse or a finger, so that a seed plus a script replays a run.
#pragma once

#include <cstddef>

#include "content/input_script.h"
#include "engine/core/component.h"

namespace engine {
class World;
}

namespace content {

class ScriptPlayer : public engine::Behaviour {
public:
    InputScript script;

    void update() override;

    // Steps pressed so far; the script is done when it equals the number of steps.
    size_t pressed() const { return next_; }

private:
    bool press(const ScriptStep& step);

    double clock_ = 0;      // step seconds since the first tick (Time::stepSeconds)
    double lastPress_ = 0;  // when the previous step was pressed
    size_t next_ = 0;
    bool waitLogged_ = false;
};

// Adds the player to `world` on an object kept across scene loads; call once, before the scene is
// loaded, so that its clock starts with the scene's first tick.
ScriptPlayer& startScript(engine::World& world, InputScript script);

}  // namespace content
