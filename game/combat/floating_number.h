// The floating number every fighter shows when it is hit or healed: a copy of a designer template
// whose first child carries the world text, dressed for what the number says.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/util/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace leaf {

// What a number reports; each has its own look so that a crowd of numbers reads at a glance.
enum class NumberKind {
    Hurt,  // the hero loses health
    Hit,   // an enemy or the boss loses health
    Crit,  // a hit the hero's critical chance doubled
    Heal,  // the hero gains health
};

// On a template's root: the colour of each kind, and how much larger a critical hit is drawn.
// A template without it keeps its own colour for every kind.
class NumberLooks : public engine::Component {
public:
    engine::Color hurt{1, 0.32f, 0.25f, 1};
    engine::Color hit{1, 1, 1, 1};
    engine::Color crit{1, 0.8f, 0.1f, 1};
    engine::Color heal{0.35f, 1, 0.4f, 1};
    float critScale = 1.4f;
};

// Places a copy of `floatpoint` at `at` with no rotation, writes `text` into the world text of
// its first child and dresses it as `kind`; a null `text` keeps the template's own text and look.
// Returns the copy, or nullptr when no template is set.
engine::GameObject* spawnFloatingNumber(engine::World& world, const engine::TemplateRef& floatpoint,
                                        engine::Vec3 at, const std::string* text,
                                        NumberKind kind = NumberKind::Hurt);

}  // namespace leaf
