// The stat records of an enemy (Parameter) and of a boss (BossParameter).
#pragma once

#include <cstdint>

#include "engine/json/fields.h"
#include "game/data/fighter_record.h"

namespace leaf {

struct EnemyStats {
    float noattacktime = 0;
    int32_t attack = 0;
    int32_t health = 0;
    int32_t maxhealth = 0;

    bool operator==(const EnemyStats&) const = default;
};

using Parameter = FighterRecord<EnemyStats>;

// The same fields in the same order as an enemy's, as a type of its own: code written for the
// boss takes only a boss's record.
struct BossParameter : Parameter {};

constexpr auto jsonFields(engine::json::Tag<Parameter>) {
    using T = Parameter;
    return fighterFields<T>(LEAFROAD_FIELD(T, noattacktime), LEAFROAD_FIELD(T, attack),
                            LEAFROAD_FIELD(T, health), LEAFROAD_FIELD(T, maxhealth));
}

constexpr auto jsonFields(engine::json::Tag<BossParameter>) {
    return jsonFields(engine::json::Tag<Parameter>{});
}

}  // namespace leaf
