// The boss chest on the road: it drifts toward the walking hero, and touching the hero pauses
// the run and opens the boss reward page.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/scene_link.h"
#include "game/data/scene_paths.h"
#include "game/run/run_control_ref.h"

namespace leaf {

class BossBox : public engine::Behaviour {
public:
    engine::ObjectHandle player;  // the hero, "3"
    float chaseSpeed = 0;         // drift speed (designer value)

    void start() override;
    void update() override;
    void onTriggerEnter(engine::GameObject& other) override { touch(other); }
    void onCollisionEnter(engine::GameObject& other) override { touch(other); }

private:
    void touch(engine::GameObject& other);

    HeroRef hero_{*this};
    RunControlRef run_{*this};
    engine::SceneLink<> heroRoot_{*this, scenepath::kHeroRoot};
};

}  // namespace leaf
