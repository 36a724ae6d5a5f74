// The hub's character button: brings up the character page and its browsing tools.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace leaf {

class startNewGame : public engine::Behaviour {
public:
    engine::ObjectHandle player;   // the character page
    engine::ObjectHandle toolbox;  // the buttons that browse the characters

    void StartNewGame();
};

}  // namespace leaf
