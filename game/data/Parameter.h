// The stat records of an enemy (Parameter) and of a boss (BossParameter).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/json/fields.h"

namespace engine {
class Animator;
}

namespace leaf {

struct Parameter {
    float noattacktime = 0;
    int32_t attack = 0;
    int32_t health = 0;
    int32_t maxhealth = 0;
    float movespeed = 0;
    float chaseSpeed = 0;
    float idleTime = 0;
    std::vector<engine::ObjectHandle> patrolpoints;
    std::vector<engine::ObjectHandle> chasePoins;
    engine::LayerMask targetLayer = 0;
    engine::ObjectHandle attackpoint;
    float attackArea = 0;
    engine::ObjectHandle target;
    engine::Ref<engine::Animator> animator;

    bool operator==(const Parameter&) const = default;
};

// The same fields in the same order as an enemy's, as a type of its own: code written for the
// boss takes only a boss's record.
struct BossParameter : Parameter {};

constexpr auto jsonFields(engine::json::Tag<Parameter>) {
    using T = Parameter;
    return engine::json::fields(
        LEAFROAD_FIELD(T, noattacktime), LEAFROAD_FIELD(T, attack), LEAFROAD_FIELD(T, health),
        LEAFROAD_FIELD(T, maxhealth), LEAFROAD_FIELD(T, movespeed), LEAFROAD_FIELD(T, chaseSpeed),
        LEAFROAD_FIELD(T, idleTime), LEAFROAD_FIELD(T, patrolpoints), LEAFROAD_FIELD(T, chasePoins),
        LEAFROAD_FIELD(T, targetLayer), LEAFROAD_FIELD(T, attackpoint),
        LEAFROAD_FIELD(T, attackArea), LEAFROAD_FIELD(T, target), LEAFROAD_FIELD(T, animator));
}

constexpr auto jsonFields(engine::json::Tag<BossParameter>) {
    return jsonFields(engine::json::Tag<Parameter>{});
}

}  // namespace leaf
