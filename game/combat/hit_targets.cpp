// Finding the hero and the run controller for the weapons of both sides.
#include "game/combat/hit_targets.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace leaf {

engine::Ref<playerFSM> findHero(engine::World& world) {
    engine::GameObject* unit = world.find(scenepath::kHeroBody);
    return unit ? unit->ref<playerFSM>() : engine::Ref<playerFSM>();
}

engine::Ref<gamecontrol> findRunControl(engine::World& world) {
    engine::GameObject* camera = world.find(scenepath::kRunControl);
    return camera ? camera->ref<gamecontrol>() : engine::Ref<gamecontrol>();
}

float speedFactor(RunControlRef& run, engine::World& world) {
    gamecontrol* gc = run.get(world);
    return gc ? gc->stepFactor() : 1.0f;
}

}  // namespace leaf
