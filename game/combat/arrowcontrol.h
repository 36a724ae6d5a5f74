// An enemy's arrow: flies left through the hero and beyond, and on touching the hero deals the
// shooter's attack with the hero's dodge, defence and reflection; it is spent by the hit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "game/combat/hit_targets.h"
#include "game/data/playerParameter.h"
#include "game/data/scene_paths.h"

namespace leaf {

class arrowcontrol : public engine::Behaviour {
public:
    engine::ObjectHandle father;  // the shooter's state-machine object; reflections go there
    engine::ObjectHandle player;  // the hero, "3"
    float Speed = 0;
    int32_t damage = 0;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::GameObject& other) override;

private:
    HeroRef hero_{*this};
    RunRecordRef run_{*this};
    engine::SceneLink<> heroRoot_{*this, scenepath::kHeroRoot};
};

// The line the arrow writes when the hero's hit of `damage` is reflected: the reflection
// product behurt x (damage - Defensive) / 100 when it reaches 100 on the ordinary path, else
// the hero's behurt. Nothing when the hero's stats reflect nothing (a dodge reflects anyway;
// the roll decides that inside the hit).
std::optional<std::string> arrowReflectionLine(const playerParameter& hero, int32_t damage);

}  // namespace leaf
