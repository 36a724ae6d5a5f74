// The floating number shown above a fighter that is hit.
#include "game/combat/floating_number.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace leaf {

engine::GameObject* spawnFloatingNumber(engine::World& world, const engine::TemplateRef& floatpoint,
                                        engine::Vec3 at, const std::string* text) {
    if (!floatpoint) return nullptr;
    engine::GameObject& copy = world.instantiate(floatpoint, at);
    if (!text) return &copy;
    // A template without a text child still shows its picture; only the number is lost.
    if (copy.children().empty()) return &copy;
    if (engine::GameObject* first = copy.children().front().get())
        if (auto* label = first->get<engine::WorldText>()) label->text = *text;
    return &copy;
}

}  // namespace leaf
