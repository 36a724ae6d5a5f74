// The strip that tells the player the save store is in trouble (read-only, locked, disk full):
// shown while the store keeper holds a notice, hidden again once a commit lands.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/elements.h"

namespace leaf {

class StoreNotice : public engine::Behaviour {
public:
    engine::ObjectHandle strip;  // shown and hidden; kept apart from this always-active object
    engine::Ref<engine::UiText> text;

    void update() override;
};

}  // namespace leaf
