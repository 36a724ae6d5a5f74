// A card with a tooltip: its name, stat text and background show while the pointer is over the
// card, and hide when it leaves.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class iconinformation : public engine::Behaviour {
public:
    engine::Ref<engine::UiText> textname;
    engine::Ref<engine::UiText> textinfo;
    engine::Ref<engine::UiImage> box;

    bool wantsPointer() const override { return true; }
    // A card that shows nothing has a tooltip without a name, and keeps it hidden.
    void onPointerEnter() override { showTooltip(textname && !textname->text.empty()); }
    void onPointerExit() override { showTooltip(false); }

    void showTooltip(bool shown);
};

}  // namespace leaf
