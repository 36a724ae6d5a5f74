// Taking the object's text and stepping its colour each frame.
#include "game/ui/fontscontrolrgb.h"

#include "engine/core/game_object.h"

namespace leaf {

namespace {

// Green and blue rise by this each frame: from black to white in 200 frames.
constexpr float kStep = 0.005f;

}  // namespace

void fontscontrolrgb::start() {
    rgb = gameObject().ref<engine::WorldText>();
}

void fontscontrolrgb::update() {
    engine::WorldText* t = rgb.get();
    if (!t) return;
    t->color = {1, t->color.g + kStep, t->color.b + kStep, 1};
}

}  // namespace leaf
