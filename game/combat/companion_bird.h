// What the two companion birds share: the damage of their next shot follows the hero's bird
// bonus and their own skill's level every tick, and their shooting animation's "attack" event
// fires one shot from a fixed point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/util/math.h"
#include "game/combat/hit_targets.h"

namespace leaf {

struct BirdKind {
    size_t skill;            // position of the bird's skill in the hero's list
    int32_t damagePerLevel;  // what each level of that skill adds to a shot
    engine::Vec3 shotFrom;   // where every shot starts, wherever the bird is
    bool hastedByCallSpeed;  // the bird attack speed drives its animation (and its cap)
};

class CompanionBird : public engine::Behaviour {
public:
    engine::TemplateRef attackbox;
    int32_t attacknumber = 0;

    void start() override;
    void update() override;
    bool message(std::string_view name) override;
    // One shot: a copy of attackbox at the fixed point carrying attacknumber.
    void attack();

protected:
    explicit CompanionBird(const BirdKind& kind) : kind_(kind) {}
    // Hands the shot's damage to the behaviour of the shot template.
    virtual void arm(engine::GameObject& shot) = 0;

private:
    void recomputeDamage(const playerFSM& hero);

    const BirdKind& kind_;
    HeroRef hero_{*this};
    RunRecordRef run_{*this};
    engine::Ref<engine::Animator> animator_;
};

}  // namespace leaf
