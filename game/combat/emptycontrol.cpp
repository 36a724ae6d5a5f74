// The battle-mode goblin's attack rhythm, the hits it takes and its removal.
#include "game/combat/emptycontrol.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/combat/floating_number.h"
#include "game/combat/run_hooks.h"
#include "game/data/scene_paths.h"

namespace leaf {

namespace {

constexpr float kAttackInterval = 2.0f;
constexpr float kChestDrop = 1.8f;
constexpr int32_t kFullHealth = 1000;

}  // namespace

emptycontrol::emptycontrol() : area_(*this, scenepath::kBattleArea) {}
emptycontrol::~emptycontrol() = default;

void emptycontrol::start() {
    // Taken only here: if the area is not shown at this moment the reference stays empty, and
    // DeadDestroy then skips endattackmode.
    envcontrol = area_.shown() ? area_.ref() : engine::Ref<BattleArea>();
    bloos = kFullHealth;
    if (auto* a = gameObject().getInChildren<engine::Animator>())
        anim = a->gameObject().ref<engine::Animator>();
    attacktime = 0;
}

void emptycontrol::update() {
    BattleArea* env = area_.shown();
    inattackmode = env ? area_.object()->handle() : engine::ObjectHandle();
    // The countdown also runs while the scenery moves, so a wait that has already run out lets the
    // goblin attack in the first stopped frame.
    if (env && env->Getstopenv() && attacktime <= 0) {
        if (auto* a = anim.get()) a->setTrigger("attack");
        attacktime = kAttackInterval;
    } else {
        attacktime -= world().time().deltaTime;
    }
}

bool emptycontrol::message(std::string_view name) {
    if (name != "DeadDestroy") return false;
    DeadDestroy();
    return true;
}

void emptycontrol::Takedamage(int damage) {
    if (gameObject().destroyed()) return;
    std::string text = std::to_string(damage);
    spawnFloatingNumber(world(), floatpoint, gameObject().position(), &text);
    // Subtracting in 64 bits and then clamping keeps extreme damage from wrapping round. Health
    // may end below zero: 1000 less 1200 gives -200.
    bloos = engine::clamp32(int64_t{bloos} - damage);
    // Only the animation is triggered here; the object stays until the "DeadDestroy" message
    // arrives.
    if (bloos <= 0)
        if (auto* a = anim.get()) a->setTrigger("dead");
}

void emptycontrol::DeadDestroy() {
    // A repeated event must not drop a second chest or end battle mode again.
    if (gameObject().destroyed()) return;
    engine::Vec3 at = gameObject().position();
    if (box) world().instantiate(box, {at.x, at.y - kChestDrop, at.z});
    if (BattleArea* env = envcontrol.get()) env->endattackmode();
    world().destroy(gameObject());
}

}  // namespace leaf
