// An ordinary enemy's root: walks it toward the hero while the hero runs, and removes it once when
// it dies, lowering the wave counters and rolling the chest drops.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "game/combat/hit_targets.h"

namespace leaf {

class emptymove : public engine::Behaviour {
public:
    int32_t isdead = 0;       // 1 from the first removal request on: one count, one drop roll
    engine::TemplateRef box;  // the dropped chest

private:
    RunRecordRef GameControl{*this};
    HeroRef player{*this};

public:
    bool move = true;  // cleared when the enemy starts an attack; the walk does not read it
    float chaseSpeed = 0;

    void start() override;
    void update() override;
    void onParticleCollision(engine::GameObject& other) override;

    // Counts the enemy as gone, rolls its chests at `obj` and removes the root after `time`.
    void empty_Destroy(float time, engine::GameObject& obj);

private:
    void dropChest(engine::Vec3 at);
};

}  // namespace leaf
