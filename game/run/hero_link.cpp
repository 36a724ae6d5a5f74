// Finding the hero and reading and setting its move flag.
#include "game/run/hero_link.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"

namespace leaf {

// Setting looked_ before the search means a failed search counts too: findOnce won't repeat it,
// and only another direct call to find looks again. Both handles are overwritten on each call, so
// a hero that is gone leaves them empty instead of pointing at an earlier one.
void HeroLink::find(engine::World& world) {
    looked_ = true;
    engine::GameObject* hero = world.find(scenepath::kHeroRoot);
    object_ = hero ? hero->handle() : engine::ObjectHandle();
    engine::GameObject* root = hero ? hero->findChild(scenepath::kUnitBody) : nullptr;
    machine_ = root ? root->ref<playerFSM>() : engine::Ref<playerFSM>();
}

void HeroLink::findOnce(engine::World& world) {
    if (!looked_) find(world);
}

engine::GameObject* HeroLink::object(engine::World& world) {
    findOnce(world);
    return object_.get();
}

playerFSM* HeroLink::machine(engine::World& world) {
    findOnce(world);
    return machine_.get();
}

// Going through machine() lets a call made before find do the lookup itself.
bool HeroLink::walking(engine::World& world) {
    playerFSM* hero = machine(world);
    return hero && hero->parameter.move;
}

void HeroLink::setWalking(engine::World& world, bool move) {
    if (playerFSM* hero = machine(world)) hero->parameter.move = move;
}

}  // namespace leaf
