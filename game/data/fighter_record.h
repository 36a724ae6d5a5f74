// What every fighter's stat record ends with, the hero's, an enemy's and the boss's alike: how it
// moves, where it looks for its target and what it plays. A record is its own stats followed by
// these fields, in memory as in the stored field list.
#pragma once

#include <tuple>
#include <vector>

#include "engine/core/handle.h"
#include "engine/json/fields.h"

namespace engine {
class Animator;
}

namespace leaf {

template <class Stats>
struct FighterRecord : Stats {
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

    bool operator==(const FighterRecord&) const = default;
};

// The field list of a fighter's record T: the fields of its stats, then the shared ones.
template <class T, class... StatFields>
constexpr auto fighterFields(StatFields... stats) {
    return std::tuple_cat(
        engine::json::fields(stats...),
        engine::json::fields(LEAFROAD_FIELD(T, movespeed), LEAFROAD_FIELD(T, chaseSpeed),
                             LEAFROAD_FIELD(T, idleTime), LEAFROAD_FIELD(T, patrolpoints),
                             LEAFROAD_FIELD(T, chasePoins), LEAFROAD_FIELD(T, targetLayer),
                             LEAFROAD_FIELD(T, attackpoint), LEAFROAD_FIELD(T, attackArea),
                             LEAFROAD_FIELD(T, target), LEAFROAD_FIELD(T, animator)));
}

}  // namespace leaf
