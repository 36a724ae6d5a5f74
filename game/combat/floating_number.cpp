// The floating number shown above a fighter that is hit or healed.
#include "game/combat/floating_number.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace leaf {

namespace {

void dress(engine::WorldText& label, const NumberLooks& looks, NumberKind kind) {
    switch (kind) {
        case NumberKind::Hurt:
            label.color = looks.hurt;
            break;
        case NumberKind::Hit:
            label.color = looks.hit;
            break;
        case NumberKind::Crit:
            label.color = looks.crit;
            label.size *= looks.critScale;
            break;
        case NumberKind::Heal:
            label.color = looks.heal;
            break;
    }
}

}  // namespace

engine::GameObject* spawnFloatingNumber(engine::World& world, const engine::TemplateRef& floatpoint,
                                        engine::Vec3 at, const std::string* text, NumberKind kind) {
    if (!floatpoint) return nullptr;
    engine::GameObject& copy = world.instantiate(floatpoint, at);
    if (!text) return &copy;
    // A template without a text child still shows its picture; only the number is lost.
    if (copy.children().empty()) return &copy;
    if (engine::GameObject* first = copy.children().front().get())
        if (auto* label = first->get<engine::WorldText>()) {
            label->text = *text;
            if (const auto* looks = copy.get<NumberLooks>()) dress(*label, *looks, kind);
        }
    return &copy;
}

}  // namespace leaf
