// Showing the store keeper's notice.
#include "game/ui/store_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace leaf {

// Copies the store keeper's notice to the strip each frame, touching the active flag and the text
// only when they differ from the notice. An empty notice hides the strip.
void StoreNotice::update() {
    const std::string notice = world().storeKeeper().notice();
    engine::GameObject* s = strip.get();
    if (!s) return;
    if (s->activeSelf() != !notice.empty()) s->setActive(!notice.empty());
    if (engine::UiText* t = text.get(); t && t->text != notice) t->text = notice;
}

}  // namespace leaf
