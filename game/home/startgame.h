// The title page behaviour: clears the skin's stat bonuses carried from an earlier visit and
// leads into the hub, or out of the game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace leaf {

class startgame : public engine::Behaviour {
public:
    engine::ObjectHandle nextgamebutton;  // designer reference; the page does not read it

    void start() override;
    void update() override;

    // The start button: a fresh run kind, then the hub.
    void StartGame();
    // The quit button: the application ends after this frame.
    void QuitGame();
};

}  // namespace leaf
