// The opening animation's end hook.
#include "game/loot/chestcontrol.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/loot/boxcontrol.h"

namespace leaf {

// The chest opens while the run is paused for the shop, so its clip runs on unscaled time.
void chestcontrol::start() {
    if (auto* animator = gameObject().get<engine::Animator>()) animator->unscaledTime = true;
}

bool chestcontrol::message(std::string_view name) {
    if (name != "showresult") return false;
    showresult();
    return true;
}

void chestcontrol::showresult() {
    if (engine::GameObject* owner = box.get())
        if (auto* chests = owner->get<boxcontrol>()) chests->ShowOpenResult();
}

}  // namespace leaf
