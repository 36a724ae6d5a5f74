// The blue companion bird and its freezing shot.
#include "game/combat/bluebiredattack.h"

#include "game/combat/birds.h"
#include "game/combat/blueattack.h"

namespace leaf {

namespace {
constexpr BirdKind kBlueBird{kBlueBirdSkill, 800, {-1.539f, -1.328f, 0}, false};
}  // namespace

bluebiredattack::bluebiredattack() : CompanionBird(kBlueBird) {}

void bluebiredattack::arm(engine::GameObject& shot) {
    if (auto* projectile = shot.getInChildren<blueattack>()) projectile->boxattack = attacknumber;
}

}  // namespace leaf
