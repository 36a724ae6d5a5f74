// Result cards and info panels: filling them from a result, and the card behaviour that shows
// its panel when the player points at or taps the card.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/Weaponsinfo.h"

namespace leaf {

// A card's child image "weapon" takes the result's picture, its frame and its aura effect the
// result's colour.
void fillCard(engine::GameObject& card, const Weaponsinfo& result);

// A panel's children "icon", "name(text)", "info" and "shuxin" take the result's picture, name,
// flavour text and stat lines; "quality" takes the quality line, named in its colour.
void fillInfoPanel(engine::GameObject& panel, const Weaponsinfo& result);

// Shows the panel at `index` and hides every other one; an index outside the list hides all.
void showOnlyPanel(const std::vector<engine::ObjectHandle>& panels, int index);

void setShown(engine::ObjectHandle object, bool shown);

// On a result card: pointing at it or tapping it brings up its panel in place of whichever
// panel of the same page was up, so that a touch screen without hovering reads it too.
class resultcard : public engine::Behaviour {
public:
    engine::ObjectHandle panel;
    std::vector<engine::ObjectHandle> panels;  // every panel that shares the place of `panel`

    bool wantsPointer() const override { return true; }
    void onPointerEnter() override { bringUp(); }
    void onPointerClick() override { bringUp(); }

private:
    void bringUp();
};

}  // namespace leaf
