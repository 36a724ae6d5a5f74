// Linking and finding the hero and the run's record for the weapons of both sides.
#include "game/combat/hit_targets.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"

namespace leaf {

HeroRef::HeroRef(engine::Behaviour& owner) : link_(owner, scenepath::kHeroBody) {}

RunRecordRef::RunRecordRef(engine::Behaviour& owner) : link_(owner, scenepath::kRunControl) {}

engine::Ref<playerFSM> findHero(engine::World& world) {
    engine::GameObject* unit = world.find(scenepath::kHeroBody);
    return unit ? unit->ref<playerFSM>() : engine::Ref<playerFSM>();
}

}  // namespace leaf
