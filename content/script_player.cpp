// Pressing a script's steps when they are due.
#include "content/script_player.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace content {

void ScriptPlayer::update() {
    clock_ += world().time().stepSeconds;
    // Several steps may fall due in one tick; each still goes through its own press and release.
    while (next_ < script.steps.size()) {
        const ScriptStep& step = script.steps[next_];
        const double due = step.relative ? lastPress_ + step.seconds : step.seconds;
        if (clock_ + 1e-6 < due || !press(step)) return;
        lastPress_ = clock_;
        waitLogged_ = false;
        ++next_;
    }
}

bool ScriptPlayer::press(const ScriptStep& step) {
    engine::UiPointer pointer(world());
    if (step.kind == ScriptStep::Kind::ClickAt) {
        pointer.clickAt(step.point);
        return true;
    }
    engine::GameObject* target = world().find(step.path);
    if (!target) {
        // A mistyped path would otherwise wait silently for ever.
        if (!waitLogged_)
            world().log().line("script " + script.fileName + ":" + std::to_string(step.line) +
                               ": waiting for " + step.path);
        waitLogged_ = true;
        return false;
    }
    pointer.click(*target);
    if (step.kind == ScriptStep::Kind::Type) pointer.typeText(step.text);
    return true;
}

ScriptPlayer& startScript(engine::World& world, InputScript script) {
    engine::GameObject& holder = world.create("script");
    world.keepOnLoad(holder);
    auto& player = holder.add<ScriptPlayer>();
    player.script = std::move(script);
    return player;
}

}  // namespace content
