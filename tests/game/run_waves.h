// Ending a wave from a test the way the enemies' deaths end it, until enemy combat plays it out.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/run/gamecontrol.h"

namespace leafroad_test {

// The units on the road: root objects tagged "empty".
inline std::vector<engine::GameObject*> roadUnits(const engine::World& world) {
    std::vector<engine::GameObject*> units;
    world.forEachObject([&](engine::GameObject& o) {
        if (!o.parent() && o.tag == "empty") units.push_back(&o);
    });
    return units;
}

// Each unit's death lowers both wave counters by one and removes the unit.
inline int endWave(engine::World& world, leaf::gamecontrol& run) {
    std::vector<engine::GameObject*> units = roadUnits(world);
    for (engine::GameObject* unit : units) {
        --run.nowempty;
        --run.EmptyNum;
        world.destroy(*unit);
    }
    return static_cast<int>(units.size());
}

// How many live objects carry this name (templates are named with "(Clone)").
inline int countNamed(const engine::World& world, const std::string& name) {
    int n = 0;
    world.forEachObject([&](engine::GameObject& o) { n += o.name() == name ? 1 : 0; });
    return n;
}

}  // namespace leafroad_test
