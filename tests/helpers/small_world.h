// The small worlds the rule tests build on: a world with a memory store and a kept log, and on
// request the two objects most rules look up, the run controller on "Main Camera" and the hero's
// machine on "3"/"UnitRoot", each live or held still so that only the rules under test act.
// Tests of the real scenes load them through RunSceneWorld (tests/content/run_scene_world.h).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/combat/hero_panel.h"
#include "game/combat/playerFSM.h"
#include "game/run/gamecontrol.h"

namespace leafroad_test {

enum class Hold { Live, Still };

// "Main Camera" with the run controller. Held still, no level starts and nothing it owns ticks.
inline leaf::gamecontrol& addRunControl(engine::World& world, Hold hold) {
    auto& run = world.create("Main Camera").add<leaf::gamecontrol>();
    run.enabled = hold == Hold::Live;
    return run;
}

// "3"/"UnitRoot" with the hero's machine and its panel. `dress` fits out the body before the
// machine goes on, since the machine takes what it finds there; held still, its upkeep leaves the
// stats alone.
inline leaf::playerFSM& addHero(engine::World& world, Hold hold,
                                const std::function<void(engine::GameObject&)>& dress = {}) {
    engine::GameObject& root = world.create("3");
    root.tag = "player";
    engine::GameObject& body = world.create("UnitRoot", &root);
    if (dress) dress(body);
    auto& hero = body.add<leaf::playerFSM>();
    hero.enabled = hold == Hold::Live;
    body.add<leaf::HeroPanel>().enabled = hold == Hold::Live;
    return hero;
}

// A world with a memory store and its log kept for the test to read.
class SmallWorld {
public:
    SmallWorld() {
        world.setStore(store);
        world.log().setCapture(true);
    }

    std::shared_ptr<engine::MemoryStore> store = std::make_shared<engine::MemoryStore>();
    engine::World world;
};

}  // namespace leafroad_test
