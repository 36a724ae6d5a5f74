// The unattended player's presses.
#include "content/autoplay.h"

#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace content {

// Gives each button its own clock, which gains the step time while the button is found, drops to 0
// when it is not, and triggers a click on reaching thinkTime.
void Autoplay::update() {
    for (Press& press : presses_) {
        engine::GameObject* button = world().find(press.path);
        if (!button) {
            press.shownFor = 0;
            continue;
        }
        press.shownFor += world().time().stepSeconds;
        if (press.shownFor < thinkTime) continue;
        // A button that stays up is pressed again only after another full thinkTime.
        press.shownFor = 0;
        engine::UiPointer(world()).click(*button);
    }
}

Autoplay& startAutoplay(engine::World& world) {
    engine::GameObject& player = world.create("autoplay");
    world.keepOnLoad(player);
    return player.add<Autoplay>();
}

}  // namespace content
