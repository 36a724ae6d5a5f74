// The red companion bird and its shot, a hero projectile.
#include "game/combat/biredattack.h"

#include "game/combat/birds.h"
#include "game/combat/playerattackcontrol.h"

namespace leaf {

namespace {
constexpr BirdKind kRedBird{kRedBirdSkill, 1000, {-1.539f, -1.564f, 0}, true};
}  // namespace

biredattack::biredattack() : CompanionBird(kRedBird) {}

void biredattack::arm(engine::GameObject& shot) {
    if (auto* projectile = shot.getInChildren<playerattackcontrol>())
        projectile->boxattack = attacknumber;
}

}  // namespace leaf
