// What every fighter template of a world shares: the designer's numbers, the animation library
// and the templates of the floating number, the effects, the chests, the shots and the birds.
// It is built once for a world and kept with it across scene loads, because every animator
// points into the library.
#pragma once

#include <memory>
#include <string_view>

#include "content/tuning/tuning.h"
#include "engine/animation/animation_library.h"
#include "engine/core/object_template.h"

namespace engine {
class World;
}

namespace content {

struct CombatKit {
    std::shared_ptr<const RunTuning> tuning;
    std::shared_ptr<const engine::AnimationLibrary> animations;
    engine::TemplateRef floatpoint;
    engine::TemplateRef lightning;
    engine::TemplateRef spark;
    engine::TemplateRef chest;
    engine::TemplateRef bossChest;
    engine::TemplateRef enemyArrow;
    engine::TemplateRef arrow, arrow2, arrow3;
    engine::TemplateRef redBird, blueBird;

    // The controller of that name; null when the library has none, which the data check
    // reports before any scene is built.
    const engine::AnimatorController* controller(std::string_view name) const;
};

// The world's kit, built at first use. Throws engine::DataError when tuning.json or
// animations.json cannot be read, or a fighter's controller lacks what its rules play.
const CombatKit& combatKit(engine::World& world);

}  // namespace content
