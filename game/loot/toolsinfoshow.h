// A tool slot's card: it opens when the pointer comes over the slot or presses it, and closes
// when the pointer leaves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace leaf {

class toolsinfoshow : public engine::Behaviour {
public:
    engine::ObjectHandle toolinfo;  // the card

    bool wantsPointer() const override { return true; }
    void onPointerEnter() override { show(true); }
    void onPointerClick() override { show(true); }
    void onPointerExit() override { show(false); }

private:
    void show(bool shown);
};

}  // namespace leaf
