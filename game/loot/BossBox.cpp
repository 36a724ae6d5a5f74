// The boss chest's drift and its meeting with the hero.
#include "game/loot/BossBox.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/combat/playerFSM.h"
#include "game/data/scene_paths.h"
#include "game/run/gamecontrol.h"

namespace leaf {

namespace {

// The chest aims at a point this far to its left, so it keeps drifting left at its own height.
constexpr float kDriftReach = 10;

}  // namespace

void BossBox::start() {
    if (engine::GameObject* hero = heroRoot_.shown()) player = hero->handle();
}

void BossBox::update() {
    playerFSM* hero = hero_.get();
    if (!hero || !hero->parameter.move) return;
    engine::GameObject& self = gameObject();
    const engine::Vec3 at = self.position();
    const float step = chaseSpeed * (2 * speedFactor(run_, world())) * world().time().deltaTime;
    self.setPosition(engine::boundedStep(at, {at.x - kDriftReach, at.y, at.z}, step));
}

// Two colliders of the hero could both report the touch in one frame; the chest is gone after
// the first.
void BossBox::touch(engine::GameObject& other) {
    if (other.tag != kHeroTag || gameObject().destroyed()) return;
    if (playerFSM* hero = hero_.get()) hero->parameter.move = false;
    if (gamecontrol* run = run_.get()) {
        run->pausegame = true;
        if (engine::GameObject* page = run->Bossresult.get()) page->setActive(true);
    }
    world().destroy(gameObject());
}

}  // namespace leaf
