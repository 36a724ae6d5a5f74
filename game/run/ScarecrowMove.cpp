// The chest carrier's walk and its one chest.
#include "game/run/ScarecrowMove.h"

#include "engine/core/world.h"
#include "game/combat/playerFSM.h"

namespace leaf {

namespace {

constexpr float kWalkAhead = 10;  // it walks towards a point this far to its left
constexpr float kPassedX = -3;

}  // namespace

void ScarecrowMove::update() {
    engine::GameObject& self = gameObject();
    if (player.walking()) {
        const engine::Vec3 p = self.position();
        const float step = chaseSpeed * 2 * speedFactor(run_, world()) * world().time().deltaTime;
        self.setPosition(engine::boundedStep(p, {p.x - kWalkAhead, p.y, 0}, step));
    }
    if (self.position().x < kPassedX) deliver();
}

void ScarecrowMove::onTriggerEnter(engine::GameObject& other) {
    if (other.tag == kHeroTag) deliver();
}

void ScarecrowMove::deliver() {
    if (gameObject().destroyed()) return;
    if (playerFSM* hero = player.machine()) hero->add_box();
    world().destroy(gameObject());
}

}  // namespace leaf
