// Linking the hero and reading and setting its move flag.
#include "game/run/hero_link.h"

#include "game/combat/playerFSM.h"

namespace leaf {

HeroLink::HeroLink(engine::Behaviour& owner)
    : object_(owner, scenepath::kHeroRoot), machine_(owner, scenepath::kHeroBody) {}

HeroLink::~HeroLink() = default;

playerFSM* HeroLink::machine() const {
    return machine_.get();
}

bool HeroLink::walking() const {
    playerFSM* hero = machine();
    return hero && hero->parameter.move;
}

void HeroLink::setWalking(bool move) {
    if (playerFSM* hero = machine()) hero->parameter.move = move;
}

}  // namespace leaf
